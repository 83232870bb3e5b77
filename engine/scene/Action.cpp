/*
 * Turns elapsed seconds into progress, where an action without a duration is at its end from the
 * first seek.
 */
#include "engine/scene/Action.h"

#include "engine/core/Timer.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
}

void Action::seek(double elapsed) {
    const bool atEnd = duration_ <= 0 || elapsed >= duration_ - kClockTolerance;
    update(atEnd ? 1.0f : static_cast<float>(elapsed / duration_));
    // The update may itself have stopped the action.
    if (atEnd && isRunning()) stop();
}

}  // namespace engine
