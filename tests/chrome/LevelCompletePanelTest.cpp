#include "Activities.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

using Panel = ActivityTest;
INSTANTIATE_TEST_SUITE_P(Each, Panel, ValuesIn(kActivities), PrintToStringParamName());

TEST_P(Panel, OpensOnceWithFireworksAndShowsAStarASecond) {
    activity.finish(game);
    ASSERT_TRUE(game.seesPanel());
    EXPECT_THAT(game.heard(), Contains("firecraker.mp3").Times(1));
    EXPECT_FALSE(chrome().isTouchEnabled());

    game.wait(0.9s);
    for (int second = 0; second < 5; ++second) {
        const int due = std::min(second + 1, activity.starsWhenQuick);
        EXPECT_EQ(game.stars(), std::min(second, activity.starsWhenQuick));
        game.wait(0.3s);
        EXPECT_EQ(game.stars(), due);
        EXPECT_THAT(game.outside.heard, Contains("Star.m4a").Times(due));
        game.wait(0.7s);
    }
    for (const Node* star : game.inSight("labelcomp_star.png")) EXPECT_FLOAT_EQ(star->scaleX(), 1);
    EXPECT_EQ(game.findAll("labelcomp_level.png").size(), 1);

    const auto* shower = static_cast<const ParticleSystem*>(game.find("Complete_banner_Star.plist"));
    EXPECT_GT(shower->particleCount(), 0) << "it is to fall for ten seconds";
    game.wait(6s);
    EXPECT_EQ(shower->particleCount(), 0);
}

TEST_P(Panel, DawdlingEarnsTheFewestStarsAndASecondOfTwoSnapsIntoPlace) {
    game.wait(120s);
    activity.finish(game);
    game.wait(2.2s);
    EXPECT_THAT(game.inSight("labelcomp_star.png"), Each(Property(&Node::scaleX, FloatEq(1))));
    game.wait(3s);
    EXPECT_EQ(game.stars(), activity.starsWhenSlow);
}

TEST_P(Panel, HomeAndReplayLeadOnAndLeaveTheStarsBehind) {
    activity.finish(game);
    EXPECT_THAT(game.placeOf(game.find("labelcomp_close.png")), IsNear(inWindow(activity.panelReplay)));
    expectTapLeadsTo(inWindow(activity.panelReplay), activity.screen, activity.replayDelay);
    EXPECT_FALSE(game.seesPanel());

    activity.finish(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.stars() == 1; }, 2s));
    EXPECT_THAT(game.placeOf(game.find("labelcomp_home.png")), IsNear(inWindow(activity.panelHome)));
    expectTapLeadsTo(inWindow(activity.panelHome), Screen::Home);
    game.wait(3s);
    EXPECT_THAT(game.heard(), Not(Contains("Star.m4a")));
}

TEST_P(Panel, MenuAndNextAreOfferedUnlessTheDayIsOver) {
    constexpr Point kMenu{524, 227};
    constexpr Point kNext{674, 227};
    activity.finish(game);
    if (!activity.next) {
        EXPECT_FALSE(game.sees("labelcomp_menu.png") || game.sees("labelcomp_next.png"));
        game.tap(inWindow(kNext));
        game.wait(2s);
        EXPECT_TRUE(game.seesPanel());
        return;
    }
    expectTapLeadsTo(inWindow(kNext), *activity.next, activity.nextDelay);

    game.open(activity.screen);
    activity.finish(game);
    // A change that is still waiting goes with its scene.
    if (activity.nextDelay > 0s) game.tap(inWindow(kNext));
    if (activity.replayDelay > 0s) game.tap(inWindow(activity.panelReplay));
    expectTapLeadsTo(inWindow(kMenu), Screen::Levels);
    game.wait(2s);
    EXPECT_EQ(screenOnStage(), Screen::Levels);
}

TEST(StarRules, TheFrameRuleAllowsAHundredSecondsToTheFrame) {
    EXPECT_EQ(frameStarRule(100 * 60), 3);
    EXPECT_EQ(frameStarRule(100 * 60 + 1), 2);
}

}  // namespace
}  // namespace shopday
