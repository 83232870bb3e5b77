/*
 * Checks node timers by ticking a stage frame by frame and comparing the letters that the
 * callbacks write into one shared string. Sixty frames make a second, so a delay of 1 falls due on
 * frame 60. Reading the letters also empties the string, so each expectation covers just the
 * frames it ticked.
 */
#include "support/Matchers.h"

namespace shopday {
namespace {

// Writes a letter for each call, and then does whatever the test has in store.
struct Clock : Node {
    explicit Clock(std::string& calls) : calls(calls) {}

    void a() { note('a'); }
    void b() { note('b'); }
    void note(char letter) {
        calls += letter;
        if (then) then();
    }

    std::string& calls;
    std::function<void()> then;
};

struct Timers : Test {
    Clock* addClock() {
        auto* clock = make<Clock>(calls);
        scene->addChild(clock);
        return clock;
    }
    std::string callsIn(int frames) {
        stage.tick(frames);
        return std::exchange(calls, {});
    }

    // Declared before the stage, and so destroyed after it, because the clocks hold a reference to
    // this string.
    std::string calls;
    Stage stage;
    Scene* scene = stage.show();
    Clock* clock = addClock();
};

TEST_F(Timers, AreKeyedByNodeAndCallback) {
    clock->scheduleOnce(&Clock::a, 1);
    clock->scheduleOnce(&Clock::b, 1);
    addClock()->scheduleOnce(&Clock::a, 1);
    stage.tick(30);
    // Asking again for a pending callback neither adds a call nor brings it forward: 0.1 s would
    // have fired 6 frames from now, but the call still comes on frame 60.
    clock->scheduleOnce(&Clock::a, 0.1f);
    clock->unschedule(&Clock::b);
    EXPECT_EQ(callsIn(29), "");
    EXPECT_EQ(callsIn(1), "aa");
    EXPECT_EQ(callsIn(120), "");
}

TEST_F(Timers, DueTogetherRunInTheOrderScheduledAndStillCoincideAfterAHundredSeconds) {
    addClock()->schedule(&Clock::b, 5);
    clock->schedule(&Clock::a, 1);
    for (int round = 0; round < 20; ++round) {
        // Of 300 frames, 60, 120, 180 and 240 give the four letters. On frame 300 both are due,
        // and b goes first because it was scheduled first.
        ASSERT_EQ(callsIn(299), "aaaa") << round;
        ASSERT_EQ(callsIn(1), "ba") << round;
    }
}

TEST_F(Timers, KeepTheirPhaseWhenTheIntervalIsNoWholeNumberOfFrames) {
    clock->schedule(&Clock::a, 0.04f);
    // The interval is 2.4 frames. Ten seconds hold 10 / 0.04 = 250 calls, whereas rounding each
    // wait up to 3 frames would give 200.
    EXPECT_EQ(callsIn(600).size(), 250);
}

TEST_F(Timers, RepeatAsOftenAsAskedAfterTheirDelay) {
    // A repeat count of 2 means two calls after the first, so they come on frames 120, 150 and
    // 180.
    clock->schedule(&Clock::a, 0.5f, 2, 2);
    EXPECT_EQ(callsIn(119), "");
    EXPECT_EQ(callsIn(1), "a");
    EXPECT_EQ(callsIn(59), "a");
    EXPECT_EQ(callsIn(600), "a");
}

TEST_F(Timers, StandStillOffStageAndWhilePaused) {
    const RefPtr<Clock> late = make<Clock>(calls);
    late->scheduleOnce(&Clock::a, 1);
    EXPECT_EQ(callsIn(120), "");
    scene->addChild(late);
    EXPECT_EQ(callsIn(59), "");
    director().pause();
    EXPECT_EQ(callsIn(120), "");
    director().resume();
    EXPECT_EQ(callsIn(1), "a");
}

TEST_F(Timers, AOneShotMayAskForItselfAgain) {
    clock->then = [&] { clock->scheduleOnce(&Clock::a, 0.5f); };
    // Called by hand once to set the first timer; after that each call sets the next, on frames
    // 30, 60 and 90.
    clock->then();
    EXPECT_EQ(callsIn(90), "aaa");
}

TEST_F(Timers, ACallbackMayEndItsOwnTimersItsNodeOrItsScene) {
    const std::vector<std::function<void()>> endings{
        [&] { clock->unscheduleAll(); },
        [&] { clock->removeFromParent(); },
        [&] {
            clock->unschedule(&Clock::b);
            director().replaceScene(make<Scene>());
        },
    };
    for (const auto& ending : endings) {
        clock = addClock();
        clock->then = ending;
        clock->schedule(&Clock::a);
        clock->schedule(&Clock::b);
        EXPECT_EQ(callsIn(5), "a");
    }
}

}  // namespace
}  // namespace shopday
