/*
 * Ties a sound to an action's run: startWithTarget() plays it and keeps the effect's id, which
 * stop() needs to silence it. Any loop number but 0 means looping.
 */
#include "toolkit/NodeActions.h"

namespace shopday {

bool SoundEffectAction::init(const std::string& file, float duration, int loop) {
    setDuration(duration);
    file_ = file;
    loop_ = loop;
    return true;
}

void SoundEffectAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    effect_ = loop_ != 0 ? audio().loopEffect(file_) : audio().playEffect(file_);
}

void SoundEffectAction::stop() {
    Action::stop();
    audio().stopEffect(effect_);
}

}  // namespace shopday
