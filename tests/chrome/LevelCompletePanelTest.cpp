/*
 * Checks the panel that ends each activity: its timing, stars, layout and ways out. Each test
 * plays the activity to its end with the row's finish() and then looks at the pictures, sounds and
 * scenes that follow. How many stars are due depends on how long play took, which is why some
 * tests wait before finishing.
 */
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

    // Stars are due at about each full second, and every round looks just before and just after
    // one. The first looks at 0.9 s, when none may show, and at 1.2 s, when one must. Rounds
    // beyond the number earned show that no more follow.
    game.wait(0.9s);
    for (int second = 0; second < 5; ++second) {
        const int due = std::min(second + 1, activity.starsWhenQuick);
        EXPECT_EQ(game.stars(), std::min(second, activity.starsWhenQuick));
        game.wait(0.3s);
        EXPECT_EQ(game.stars(), due);
        // This list is not emptied by reading, unlike heard(), so the count rises with the stars.
        EXPECT_THAT(game.outside.heard, Contains("Star.m4a").Times(due));
        game.wait(0.7s);
    }
    for (const Node* star : game.inSight("labelcomp_star.png")) EXPECT_FLOAT_EQ(star->scaleX(), 1);
    // A second panel would bring a second title.
    EXPECT_EQ(game.findAll("labelcomp_level.png").size(), 1);

    const auto* shower = static_cast<const ParticleSystem*>(game.find("Complete_banner_Star.plist"));
    EXPECT_GT(shower->particleCount(), 0) << "it is to fall for ten seconds";
    // The loop ended 5.9 s after the panel was seen. Six more make 11.9 s, past the ten seconds of
    // the shower.
    game.wait(6s);
    EXPECT_EQ(shower->particleCount(), 0);
}

// Two minutes are past the limit for the best result. Where two stars are earned, the second has
// only just come at 2.2 s, yet must be at full size already.
TEST_P(Panel, DawdlingEarnsTheFewestStarsAndASecondOfTwoSnapsIntoPlace) {
    game.wait(120s);
    activity.finish(game);
    game.wait(2.2s);
    EXPECT_THAT(game.inSight("labelcomp_star.png"), Each(Property(&Node::scaleX, FloatEq(1))));
    // Makes 5.2 s in all, long enough for a third star to show if one were wrongly given.
    game.wait(3s);
    EXPECT_EQ(game.stars(), activity.starsWhenSlow);
}

TEST_P(Panel, StandsItsTitleAndStarsInPlaceWithTheCelebrationOverOrUnderThem) {
    activity.finish(game);
    // All three, as the best result shows them.
    for (Node* star : game.findAll("labelcomp_star.png")) star->setVisible(true);
    game.wait(0.5s);
    // The pictures are listed in the order they are drawn, so a later place in the list means
    // further in front.
    const std::vector<DrawnPicture> frame = game.drawFrame();
    // The places in that order of all pictures with the given name, rising.
    const auto drawn = [&](const std::string& name) {
        std::vector<std::size_t> places;
        for (std::size_t place = 0; place < frame.size(); ++place) {
            if (frame[place].name == name) places.push_back(place);
        }
        return places;
    };

    EXPECT_THAT(game.placeOf(game.find("labelcomp_level.png")), IsNear(inWindow({512, activity.panelTitleY})));
    // The three stars from left to right. The middle one is turned by 10 degrees, and the last is
    // the mirror image of the first, with an x that differs in FruitCutting.
    const struct {
        Point at;
        float turn;
        bool mirrored;
    } stars[]{{{305, 367}, 0, false}, {{511, 392}, 10, false}, {{activity.thirdStarX, 367}, 0, true}};
    const std::vector<std::size_t> drawnStars = drawn("labelcomp_star.png");
    // The loop below indexes three entries, so the test has to stop here if one is missing.
    ASSERT_EQ(drawnStars.size(), 3);
    for (std::size_t star = 0; star < 3; ++star) {
        SCOPED_TRACE(star + 1);
        const DrawnPicture& picture = frame[drawnStars[star]];
        EXPECT_LT(distance(picture.centre(), inWindow(stars[star].at)), 0.1f);
        EXPECT_NEAR(picture.turn(), stars[star].turn, 0.1f);
        EXPECT_EQ(picture.isMirrored(), stars[star].mirrored);
    }

    // The celebration is drawn over the whole panel, or else under all but its background. The room's own sparks,
    // if any, are under that.
    std::vector<std::size_t> sparks = drawn("particle_star.png");
    // Drops what was drawn before the panel's background. With the background at 20, sparks at 3,
    // 40 and 41 leave 40 and 41, which belong to the celebration.
    std::erase_if(sparks, [background = drawn("labelcomp_bg.png").back()](std::size_t at) { return at < background; });
    ASSERT_THAT(sparks, Not(IsEmpty()));
    // Over the panel, it is enough that the last spark comes after the last replay button. Under
    // it, even the last spark must come before the first title.
    if (activity.celebratesOverPanel) {
        EXPECT_GT(sparks.back(), drawn("labelcomp_close.png").back());
    } else {
        EXPECT_LT(sparks.back(), drawn("labelcomp_level.png").front());
    }
}

TEST_P(Panel, HomeAndReplayLeadOnAndLeaveTheStarsBehind) {
    activity.finish(game);
    EXPECT_THAT(game.placeOf(game.find("labelcomp_close.png")), IsNear(inWindow(activity.panelReplay)));
    expectTapLeadsTo(inWindow(activity.panelReplay), activity.screen, activity.replayDelay);
    EXPECT_FALSE(game.seesPanel());

    activity.finish(game);
    // Leaves as soon as the first star is there, while others may still be due. The wait of 3 s
    // afterwards would let their sounds be heard if they had outlived the scene.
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
    // Cleaning offers neither button, and a tap where the next button would be must have no
    // effect, not even a delayed one.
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
    // Recycling has a waiting change to the next activity and FruitCutting one to a replay. The
    // menu must win over both, and the 2 s that follow outlast either delay.
    if (activity.replayDelay > 0s) game.tap(inWindow(activity.panelReplay));
    expectTapLeadsTo(inWindow(kMenu), Screen::Levels);
    game.wait(2s);
    EXPECT_EQ(screenOnStage(), Screen::Levels);
}

// At 60 frames a second, 100 s are 6000 frames: frame 6000 still earns three stars and frame 6001
// two.
TEST(StarRules, TheFrameRuleAllowsAHundredSecondsToTheFrame) {
    EXPECT_EQ(frameStarRule(100 * 60), 3);
    EXPECT_EQ(frameStarRule(100 * 60 + 1), 2);
}

}  // namespace
}  // namespace shopday
