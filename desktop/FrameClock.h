#pragma once

#include <chrono>

namespace desktop {

// Hands out ticks at a steady rate, whatever the display's.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    // After a longer stall the lost time is given up, or the game would race to make it good.
    static constexpr int kMostTicksAtOnce = 4;

    FrameClock(Clock::duration interval, Clock::time_point start) : interval_(interval), nextTick_(start) {}

    Clock::time_point nextTick() const { return nextTick_; }
    // The ticks that have fallen due since the last call.
    int takeTicks(Clock::time_point now);

private:
    Clock::duration interval_;
    Clock::time_point nextTick_;
};

}  // namespace desktop
