#pragma once

#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Node.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// Sounds an effect for as long as the action runs: a longer sound is cut off, a looping one repeats until then.
class SoundEffectAction : public Action {
public:
    static SoundEffectAction* create(const std::string& file, float duration, int loop) {
        return build<SoundEffectAction>(file, duration, loop);
    }
    virtual bool init(const std::string& file, float duration, int loop);

    virtual const std::string& getFileName() const { return file_; }
    // The effect's id, 0 until it has been played.
    virtual EffectId getID() const { return effect_; }
    // The loop flag.
    virtual int getIDD() const { return loop_; }

    SoundEffectAction* clone() const override { return create(file_, duration(), loop_); }
    // A sound is not played backwards.
    virtual SoundEffectAction* reverse() const { return clone(); }

    void startWithTarget(Node* target) override;
    void stop() override;

private:
    std::string file_;
    EffectId effect_ = 0;
    int loop_ = 0;
};

// Hands a value to one of its node's setters as it starts, and takes no time.
template <class Value, void (Node::*Setter)(Value)>
class SetterAction : public Action {
public:
    static SetterAction* create(const unsigned& value) { return build<SetterAction>(value); }
    virtual bool init(const unsigned& value) {
        value_ = value;
        return true;
    }

    // The value.
    virtual unsigned getFileName() const { return value_; }

    Action* clone() const override { return create(value_); }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        (target->*Setter)(static_cast<Value>(value_));
    }

private:
    unsigned value_ = 0;
};

using TagChangeAction = SetterAction<int, &Node::setTag>;
using GlobalZOrderAction = SetterAction<float, &Node::setGlobalZ>;
using LocalZOrderAction = SetterAction<int, &Node::setLocalZ>;

}  // namespace shopday
