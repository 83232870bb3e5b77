#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// A change to a node, spread over time. engine/action has the ready-made ones.
class Action : public Ref {
public:
    explicit Action(float duration = 0) : duration_(duration) {}

    float duration() const { return duration_; }
    // Null unless the action is running.
    Node* target() const { return target_; }
    bool isRunning() const { return target_ != nullptr; }

    // An action that does the same, not started.
    virtual Action* clone() const = 0;

    // Overrides call these two first.
    virtual void startWithTarget(Node* target);
    virtual void stop() { target_ = nullptr; }
    // `progress` runs from 0 to 1, and a little beyond either under an easing. The last call has exactly 1.
    virtual void update(float /*progress*/) {}

    // Brings a running action to `elapsed` seconds after its start, and stops it if that is its end.
    virtual void seek(double elapsed);
    void advance(float dt) { seek(elapsed_ += dt); }

protected:
    void setDuration(float duration) { duration_ = duration; }

private:
    float duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
};

}  // namespace engine
