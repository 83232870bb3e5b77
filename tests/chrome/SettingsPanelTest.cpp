/*
 * Checks the settings board, which each activity contains but offers no finger a way to open. One
 * test shows that taps where its buttons would be do nothing. The others open it through
 * openSettings() and then use it like a player. The board has a lift of its own, so places on it
 * go through onBoard() and not inWindow().
 */
#include "Activities.h"
#include "shell/Globals.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

// Places on the board before its lift is added: in Shopping the close button is at 580 - 19 = 561.
constexpr Point kClose{895, 580};
constexpr Point kHome{367, 525};
constexpr Point kSound{673, 525};
constexpr Point kNext{733, 280};

class DormantSettings : public ActivityTest {
protected:
    static MenuItem& opener() { return *chrome().settingsPanel.settingsOpener.item; }
    Point onBoard(Point place) const { return place + Point{0, activity.settingsLift}; }

    // No finger can reach the opener, so it is activated by hand, once any intro is over.
    void openSettings() {
        ASSERT_TRUE(game.waitUntil([] { return chrome().isTouchEnabled(); }, 30s));
        opener().activate();
        // Gives the board time to come into place before its buttons are tapped.
        game.wait(1s);
        ASSERT_TRUE(game.sees("setting_bg.png"));
    }
};
INSTANTIATE_TEST_SUITE_P(Each, DormantSettings, ValuesIn(kActivities), PrintToStringParamName());

TEST_P(DormantSettings, LieDormantFromStartToFinish) {
    for (const Point place : {kClose, kHome, kSound, kNext, activity.settingsMenuButton}) game.tap(onBoard(place));
    EXPECT_EQ(screenOnStage(), activity.screen);
    // Still 1, so the tap at the sound button's place did not reach it.
    EXPECT_EQ(globals.music, 1);

    activity.finish(game);
    // The end of the game must not bring the opener or the board into sight either.
    for (const char* picture : {"setting.png", "setting_bg.png", "home.png", "soundon.png", "share.png"}) {
        EXPECT_FALSE(game.isInSight(game.find(picture))) << picture;
    }
}

TEST_P(DormantSettings, HoldUpPlayUntilTheyAreClosed) {
    openSettings();
    EXPECT_THAT(game.placeOf(game.find("close.png")), IsNear(onBoard(kClose)));
    // FruitCutting stops the director and leaves touches on. The other activities run on and
    // switch the touches of their layer off instead.
    EXPECT_EQ(director().isPaused(), activity.settingsPause);
    EXPECT_EQ(chrome().isTouchEnabled(), activity.settingsPause) << "a game that runs on takes no touches";

    game.tap(onBoard(kClose));
    game.wait(1s);
    EXPECT_FALSE(game.sees("setting_bg.png") || game.sees("home.png"));
    // Finishing the game shows that play really goes on after the board is closed.
    activity.finish(game);
    EXPECT_TRUE(game.seesPanel());
}

TEST_P(DormantSettings, TheSoundButtonTogglesAndIsBuiltAsSoundIs) {
    openSettings();
    game.tap(onBoard(kSound));
    EXPECT_EQ(globals.music, 0);
    EXPECT_TRUE(game.sees("soundof.png"));
    game.tap(onBoard(kClose));

    // The setting outlives the scene, so the new board is built with sound off and must start with
    // the matching picture.
    game.open(activity.screen);
    openSettings();
    game.tap(game.find("soundof.png"));
    EXPECT_EQ(globals.music, 1);
    EXPECT_TRUE(game.sees("soundon.png"));
}

TEST_P(DormantSettings, EveryWayOutLeavesTheGameRunning) {
    // Every way out gets a freshly opened activity. The director is shared by all scenes, so a
    // pause left behind would hold up the next one too.
    const auto check = [&](const std::function<void()>& leave) {
        game.open(activity.screen);
        openSettings();
        leave();
        EXPECT_FALSE(director().isPaused());
    };
    check([&] { expectTapLeadsTo(onBoard(kHome), Screen::Home); });
    check([&] { expectTapLeadsTo(onBoard(activity.settingsMenuButton), Screen::Levels); });
    check([&] { game.backKey(); });
    check([&] {
        // Cleaning has no next activity. The tap leaves it where it is, and as it does not pause
        // the director, the check holds there as well.
        if (activity.next) return expectTapLeadsTo(onBoard(kNext), *activity.next, activity.nextDelay);
        game.tap(onBoard(kNext));
        EXPECT_EQ(screenOnStage(), activity.screen);
    });
}

}  // namespace
}  // namespace shopday
