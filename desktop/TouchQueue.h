#pragma once

#include <vector>

#include "engine/input/Listeners.h"

namespace desktop {

// Gathers one frame's touches as a phone would report them: every press and release, but only the last move of each
// touch, with the moves of several fingers in one event. A mouse can move a thousand times a second.
class TouchQueue {
public:
    struct Event {
        engine::TouchPhase phase;
        std::vector<engine::Touch> touches;
    };

    void add(engine::TouchPhase phase, const engine::Touch& touch);
    std::vector<Event> take() { return std::exchange(events_, {}); }

private:
    engine::Touch* pendingMoveOf(int finger);

    std::vector<Event> events_;
};

}  // namespace desktop
