/*
 * Checks the two parts that stand between a desktop's event loop and the game: the clock that
 * turns elapsed time into ticks, and the queue that thins out touches. Times are made up and
 * handed in, so nothing here waits.
 */
#include "desktop/FrameClock.h"
#include "desktop/TouchQueue.h"
#include "engine/core/Format.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

using desktop::FrameClock;

constexpr auto kFrame = std::chrono::nanoseconds(1s) / 60;
constexpr FrameClock::Clock::time_point kStart;

TEST(FrameClock, TicksSixtyTimesASecondOnAnyDisplay) {
    for (const int hertz : {24, 50, 60, 144, 1000}) {
        // The frame length is cut to 16,666,666 ns, so the 6000th tick falls due 4 microseconds
        // before the 100 seconds are over, and the next one well after.
        FrameClock clock(kFrame, kStart + kFrame);
        int ticks = 0;
        for (int frame = 1; frame <= 100 * hertz; ++frame) {
            ticks += clock.takeTicks(kStart + std::chrono::nanoseconds(1s) * frame / hertz);
        }
        EXPECT_EQ(ticks, 6000) << hertz;
    }
}

TEST(FrameClock, GivesUpMostOfAStall) {
    FrameClock clock(kFrame, kStart);
    const auto now = kStart + 1h + 5ms;
    EXPECT_EQ(clock.takeTicks(now), FrameClock::kMostTicksAtOnce);
    EXPECT_EQ(clock.takeTicks(now), 0);
    // What the stall left over must be dropped, not postponed: asking again at the same moment
    // gives nothing, and the next tick is less than or exactly one frame away.
    EXPECT_THAT(clock.nextTick(), AllOf(Gt(now), Le(now + kFrame)));
    EXPECT_EQ(clock.takeTicks(clock.nextTick()), 1);
}

// A touch is written as its phase (Began, Moved, Ended), its finger and its x. Those of one event are joined by "+".
std::string queued(const std::string& touches) {
    // The letters stand in the order of TouchPhase, because their index is cast to a phase and
    // back.
    constexpr std::string_view kPhases = "BME";
    desktop::TouchQueue queue;
    // Four characters make a touch, counting the space: "Bb0 " is a press by finger 1 at x 0.
    for (std::size_t i = 0; i < touches.size(); i += 4) {
        queue.add(static_cast<TouchPhase>(kPhases.find(touches[i])),
                  {touches[i + 1] - 'a', {static_cast<float>(touches[i + 2] - '0'), 0}});
    }
    std::string text;
    for (const auto& event : queue.take()) {
        for (const Touch& touch : event.touches) {
            text += format("%c%c%.0f+", kPhases[static_cast<int>(event.phase)], 'a' + touch.finger, touch.location.x);
        }
        text.back() = ' ';
    }
    EXPECT_THAT(queue.take(), IsEmpty());
    return text.substr(0, text.size() - 1);
}

TEST(TouchQueue, KeepsEveryPressAndReleaseAndTheLastMoveOfEachTouch) {
    EXPECT_EQ(queued("Ba0 Ma1 Ma2 Ma3 Ea4"), "Ba0 Ma3 Ea4");
    EXPECT_EQ(queued("Ba0 Ea0 Ba1 Ea1"), "Ba0 Ea0 Ba1 Ea1");
    EXPECT_EQ(queued("Ma1 Mb1 Ma2 Mb2"), "Ma2+Mb2");
    // Another finger's press does not close a move: the later places of finger a go into its first
    // entry. In the next line its own release and press do, so Ma1 stays and Ma7 opens a new
    // entry.
    EXPECT_EQ(queued("Ma1 Bb0 Ma2 Eb0 Ma3"), "Ma3 Bb0 Eb0");
    EXPECT_EQ(queued("Ma1 Ea1 Ba5 Ma6 Ma7"), "Ma1 Ea1 Ba5 Ma7");
}

}  // namespace
}  // namespace shopday
