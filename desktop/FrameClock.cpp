/*
 * Counts the ticks due by a given time, keeping the schedule at whole intervals from the start
 * however late the calls come.
 */
#include "desktop/FrameClock.h"

#include <algorithm>

namespace desktop {

int FrameClock::takeTicks(Clock::time_point now) {
    if (now < nextTick_) return 0;
    // With an interval of 16 ms and a call 40 ms late, 40 / 16 + 1 = 3 ticks are due, and the next
    // one lies 8 ms ahead.
    const Clock::rep due = (now - nextTick_) / interval_ + 1;
    nextTick_ += due * interval_;
    // The schedule has already moved past all the due ticks, so those above the limit are dropped:
    // of 10 due, 4 are returned and 6 never come back.
    return static_cast<int>(std::min<Clock::rep>(due, kMostTicksAtOnce));
}

}  // namespace desktop
