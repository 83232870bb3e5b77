/*
 * Describes how the activities differ and holds the checks their tests share. The parameterised
 * suites run each test once for every row of kActivities. expectTapLeadsTo() follows a tap to the
 * next scene, and the fixture's destructor fails a test that has left errors in the log.
 */
#include "Activities.h"

#include "support/CleaningPlayer.h"
#include "support/FruitCuttingPlayer.h"
#include "support/Matchers.h"
#include "support/RecyclingPlayer.h"
#include "support/ShoppingPlayer.h"

namespace shopday {

// A row names only what departs from the defaults in Activity, in the order of its fields. `next`
// chains the rows into a day, which Cleaning ends by leaving it empty. In Shopping the settings
// board sits 35 lower than the layer, so its lift is 16 - 35 = -19.
constexpr std::array<Activity, 4> kActivities{{
    {.name = "Shopping",
     .screen = Screen::Shopping,
     .finish = finishShopping,
     .lift = 16,
     .next = Screen::Recycling,
     .logsBackKey = false,
     .panelReplay = {190, 96},
     .panelTitleY = 324,
     .settingsLift = 16 - 35},
    {.name = "Recycling",
     .screen = Screen::Recycling,
     .finish = finishRecycling,
     .lift = 24,
     .next = Screen::FruitCutting,
     .panelReplay = {190, 96},
     .panelTitleY = 324,
     .nextDelay = 1s,
     .settingsLift = 24 - 25},
    {.name = "FruitCutting",
     .screen = Screen::FruitCutting,
     .finish = finishFruitCutting,
     .menuButton = {850, 650},
     .next = Screen::Cleaning,
     .hudLiveUnderPanel = false,
     .thirdStarX = 705,
     .replayDelay = 0.5s,
     .starsWhenQuick = 1,
     .starsWhenSlow = 1,
     .settingsPause = true},
    {.name = "Cleaning",
     .screen = Screen::Cleaning,
     .finish = finishCleaning,
     .menuButton = {950, 650},
     .panelHome = {511, 227},
     .celebratesOverPanel = false,
     .settingsMenuButton = {517, 280}},
}};

ActivityTest::~ActivityTest() { EXPECT_THAT(game.outside.errors, IsEmpty()); }

void ActivityTest::expectTapLeadsTo(Point at, Screen target, Seconds delay) {
    // Holding the old scene keeps its address from being reused, which could make a new scene
    // compare equal to it.
    const RefPtr<Scene> before = director().runningScene();
    // Drops the sounds heard so far, so that the click below is that of this tap.
    game.heard();
    game.tap(at);
    EXPECT_THAT(game.heard(), Contains("button.m4a"));
    // With a delay of 1 s the scene must still stand after 0.9 s. A second tap then must not
    // restart the wait, or the change would miss the check 0.1 s later.
    if (delay > 0s) {
        game.wait(delay - 0.1s);
        EXPECT_EQ(director().runningScene(), before) << "left too early";
        game.tap(at);  // impatience puts nothing off
        game.wait(0.1s);
    }
    EXPECT_NE(director().runningScene(), before);
    EXPECT_EQ(screenOnStage(), target);
    EXPECT_THAT(game.outside.sounding, Not(Contains(Pair(_, "firecraker.mp3"))));
}

}  // namespace shopday
