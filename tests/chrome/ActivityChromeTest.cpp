/*
 * Checks the menu and next buttons and the back key of each activity: during play, while parked
 * and under the panel of a finished game. The fixture has opened the activity before a test
 * begins, and a test that tries a second way out opens it again, as the first has left it. Places
 * are given on the layer and moved into the window by inWindow().
 */
#include "Activities.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

// The same in every activity that has a next one. Shopping lifts its layer by 16, so there it is
// found at {950, 666}.
constexpr Point kNextButton{950, 650};

using Hud = ActivityTest;
// The names come from PrintTo(), so a failure shows which activity it was in.
INSTANTIATE_TEST_SUITE_P(Each, Hud, ValuesIn(kActivities), PrintToStringParamName());

TEST_P(Hud, MenuAndNextLeadOnWithAClickThatIsHeardToTheEnd) {
    EXPECT_EQ(game.sees("next.png"), activity.next.has_value());
    // Stands for a sound from before the press, which must be cut off while the click plays on.
    audio().playEffect("Title.m4a");
    expectTapLeadsTo(inWindow(activity.menuButton), Screen::Levels);
    EXPECT_THAT(game.outside.sounding, ElementsAre(Pair(_, "button.m4a")));

    if (!activity.next) return;
    game.open(activity.screen);
    audio().playEffect("Title.m4a");
    expectTapLeadsTo(inWindow(kNextButton), *activity.next);
    // The next activity may silence what went before it, but not the press that chose it.
    EXPECT_THAT(game.outside.sounding, Contains(Pair(_, "button.m4a")));
    EXPECT_THAT(game.outside.sounding, Not(Contains(Pair(_, "Title.m4a"))));
}

TEST_P(Hud, ParkedButtonsAreOutOfReachAndComeBackToTheirPlaces) {
    // Parking twice must not make the parked place the one that restoreHud() returns to.
    chrome().parkHud();
    chrome().parkHud();
    EXPECT_FALSE(game.sees("menu.png") || game.sees("next.png"));
    chrome().restoreHud();
    EXPECT_THAT(game.placeOf(game.find("menu.png")), IsNear(inWindow(activity.menuButton)));
    if (!activity.next) return;
    EXPECT_THAT(game.placeOf(game.find("next.png")), IsNear(inWindow(kNextButton)));
}

// Two clicks and the back key ask for the next screen three times. An ad is called for with each
// screen, so a single call shows that only the first request was carried out.
TEST_P(Hud, InputInTheFrameOfAPressBuildsNoSecondScreen) {
    for (int taps = 0; taps < 2; ++taps) {
        game.press(inWindow(activity.menuButton));
        game.release(inWindow(activity.menuButton));
    }
    game.backKey();
    EXPECT_THAT(game.outside.javaCalls, Contains("showInterstitialAd()").Times(1));
}

TEST_P(Hud, TheBackKeyLeadsToTheBoardsOnceAndInSilence) {
    audio().playEffect("Title.m4a");
    game.backKey();
    EXPECT_EQ(screenOnStage(), Screen::Levels);
    EXPECT_THAT(game.outside.sounding, IsEmpty());
    EXPECT_THAT(game.outside.javaCalls, Contains("showInterstitialAd()").Times(1));
    // Times(0) demands that the line is absent, as in Shopping.
    EXPECT_THAT(game.outside.log, Contains("Tested OK").Times(activity.logsBackKey ? 1 : 0));
}

TEST_P(Hud, TheBackKeyStaysLiveUnderThePanelAndSoDoTheButtonsUnlessParked) {
    activity.finish(game);
    game.tap(inWindow(activity.menuButton));
    // FruitCutting parks its buttons under the panel, so there the tap changes nothing.
    EXPECT_EQ(screenOnStage(), activity.hudLiveUnderPanel ? Screen::Levels : activity.screen);

    game.open(activity.screen);
    activity.finish(game);
    game.backKey();
    EXPECT_EQ(screenOnStage(), Screen::Levels);
}

}  // namespace
}  // namespace shopday
