/*
 * Plays the fruit-cutting round through simulated touches and time, and checks its clock, throws,
 * cuts, bomb, trail, sounds and stars. The clock counts down from 100 with one throw a second, and
 * a result panel follows either its end or a hit on the bomb. Most tests wait for a fruit or bomb,
 * flick across it, and then read the cut count, the pictures on screen or the sounds heard. The
 * fixture opens the screen first and at the end demands that no error was reported.
 */
#include "fruit/FruitCutting.h"
#include "shell/Globals.h"
#include "support/FruitCuttingPlayer.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

class FruitCuttingTest : public Test {
protected:
    FruitCuttingTest() { game.open(Screen::FruitCutting); }
    ~FruitCuttingTest() override { EXPECT_THAT(game.outside.errors, IsEmpty()); }

    // Asks the screen that is running now, so it stays right after a test opens the activity
    // again.
    static int cutCount() { return Game::screen<FruitCutting>()->starInput(); }
    // Takes a fresh screenshot for every call, so it shows the trail as it is at that moment.
    static Color colorAt(Point point) { return pixelAt(Game::screenshot(), point); }

    Game game;
};

TEST_F(FruitCuttingTest, ARoundLeftAloneRunsOutAndEarnsOneStar) {
    EXPECT_TRUE(game.sees("100"));
    game.wait(89s);
    EXPECT_EQ(game.find("11")->color(), kWhite);
    game.wait(1s);
    EXPECT_EQ(game.find("10")->color(), kRed);

    // The clock reaches 0 at 100 s, but the panel waits one second more, until 101 s, so that the
    // last throws can land.
    game.wait(10.9s);
    EXPECT_FALSE(game.seesPanel());
    game.wait(0.1s);
    EXPECT_TRUE(game.seesPanel());
    game.wait(4s);
    EXPECT_TRUE(game.sees("0"));
    EXPECT_EQ(game.stars(), 1);
    EXPECT_THAT(game.heard(), Contains("Fruitthrow.m4a").Times(100));
}

TEST_F(FruitCuttingTest, FruitFlyUpAndBackWithTheBombOnEveryFifth) {
    const Node* bomb = game.find("Bomb.png");
    game.wait(1.75s);
    const Node* orange = game.find("Orance_Full.png");
    EXPECT_NEAR(orange->y(), 675, 1);
    EXPECT_NEAR(orange->rotation(), 135, 1);
    game.wait(3s);
    EXPECT_FALSE(game.isInSight(orange));
    EXPECT_FALSE(game.isInSight(bomb));

    game.wait(1s);
    // Six fruit take turns and the bomb rides on every fifth throw. Throws 5, 10 and 15 are
    // therefore the fifth, fourth and third fruit of the turn, each seen here 0.75 s after it was
    // thrown.
    for (const char* mount : {"orange5_Full.png", "orange4_Full.png", "orange3_Full.png"}) {
        EXPECT_TRUE(game.isInSight(bomb));
        EXPECT_THAT(bomb->position(), IsNear(game.find(mount)->position())) << mount;
        EXPECT_THAT(bomb->x(), AllOf(Ge(200), Le(967)));
        game.wait(5s);
    }
}

TEST_F(FruitCuttingTest, EachFruitIsCutOnceAThrowAndLeavesItsOwnJuice) {
    struct Case {
        const char *whole, *cutOpen, *juice, *splash;
    };
    // Puts each look, one second apart, half a second into a throw.
    game.wait(0.5s);
    int cuts = 0;
    // Lists the throws in order. The cut picture need not carry the number of the whole one:
    // orange5 opens as orange4_Cut and orange6 as orange5_Cut. The first fruit comes round again
    // as the seventh, and must be whole and cuttable once more.
    for (const auto& [whole, cutOpen, juice, splash] : {
             Case{"Orance_Full.png", "Orance_Cut.png", "orange_partical.plist", "Orange_Flits.png"},
             Case{"painepal_Full.png", "painepal_Cut.png", "yellow_partical.plist", "Orange_Flits.png"},
             Case{"orange3_Full.png", "orange3_Cut.png", "yellow_partical.plist", "Yellow_Flits.png"},
             Case{"orange4_Full.png", "orange4_Cut.png", "orange_partical.plist", "Orange_Flits.png"},
             Case{"orange5_Full.png", "orange4_Cut.png", "red_partical.plist", "red_Flits.png"},
             Case{"orange6_Full.png", "orange5_Cut.png", "green_partical.plist", "green_Flits.png"},
             Case{"Orance_Full.png", "Orance_Cut.png", "orange_partical.plist", "Orange_Flits.png"},
         }) {
        SCOPED_TRACE(whole);
        game.wait(1s);
        const Node* fruit = game.find(whole);
        const Point rim{fruit->boundingBox().left() + 5, fruit->y()};  // clear of the bomb
        flick(game, rim);
        // The second flick over the same fruit must add neither a cut nor a cutting sound.
        flick(game, rim);
        EXPECT_EQ(cutCount(), ++cuts);
        EXPECT_EQ(game.nameOf(fruit), cutOpen);
        // Juice from an earlier cut may still be there under the same name; the newest is the
        // last.
        EXPECT_EQ(game.findAll(juice).back()->position(), fruit->position());
        EXPECT_EQ(game.find(splash)->position(), fruit->position());
    }
    EXPECT_THAT(game.heard(), Contains("Fruit Cutting.m4a").Times(cuts));
    game.wait(2s);
    EXPECT_FALSE(game.sees("Orange_Flits.png"));
}

TEST_F(FruitCuttingTest, OnlyAMoveThatLandsOnTheFruitAsItIsDrawnCuts) {
    game.squeeze();
    const Node* fruit = awaitFruit(game);
    // The box is in the parent's coordinates, so it is converted to the place on screen where
    // touches land.
    const Rect drawn = fruit->parent()->toWorld()(fruit->boundingBox());

    game.press(drawn.centre());
    game.move({drawn.left() - 5, drawn.centre().y});
    // This move crosses the whole fruit but ends beyond it. Only the point where a move lands
    // counts, and neither the press nor the release on the fruit does.
    game.move({drawn.right() + 5, drawn.centre().y});
    game.move({drawn.centre().x, drawn.bottom() - 5});
    game.release(drawn.centre());
    EXPECT_EQ(cutCount(), 0);

    // With y growing upwards, 5 below the top is inside the fruit, just as 5 below the bottom was
    // outside.
    flick(game, {drawn.centre().x, drawn.top() - 5});
    EXPECT_EQ(cutCount(), 1);
}

TEST_F(FruitCuttingTest, TheBombEndsTheRoundOnceAndItsFruitStillCounts) {
    const Node* bomb = awaitBomb(game);
    const Point spot = game.placeOf(bomb);
    // Called to drop the sounds heard so far, so that the next check sees only those of the flick.
    game.heard();
    flick(game, spot);
    // The fruit that carries the bomb is cut by the same flick, and its sound comes before the
    // blast.
    EXPECT_THAT(game.heard(), ElementsAre("Swoosh.m4a", "Fruit Cutting.m4a", "Bomb Blast.m4a"));
    EXPECT_FALSE(game.isInSight(bomb));

    game.wait(0.9s);
    // A second hit just before the panel is due must neither blast again nor put the panel off.
    flick(game, game.placeOf(bomb));
    EXPECT_FALSE(game.seesPanel());
    game.wait(0.1s);
    EXPECT_TRUE(game.seesPanel());
    game.wait(10s);
    EXPECT_THAT(game.heard(), Not(Contains(AnyOf("Bomb Blast.m4a", "Fruitthrow.m4a"))));
    EXPECT_THAT(game.placeOf(game.find("bomb_anim_14.png")), IsNear(spot));
    // The bomb came with the fifth throw, and the clock has stood still since then.
    EXPECT_TRUE(game.sees("95"));
}

TEST_F(FruitCuttingTest, TheLastThrowsCanStillBeHitAndTheBombPutsOffThePanel) {
    cutFruit(game, 10);
    ASSERT_TRUE(game.waitUntil([&] { return game.sees("0"); }, 100s));
    // Throw 100 is a multiple of five, so a bomb is in the air as the clock shows 0. Hitting it
    // moves the panel from one second after the end of the clock to one second after the hit.
    flick(game, game.placeOf(awaitBomb(game)));
    game.wait(0.9s);
    EXPECT_FALSE(game.seesPanel());
    game.wait(5s);
    // The end of the clock and the bomb both lead to a panel, but only one may appear.
    EXPECT_EQ(game.findAll("labelcomp_level.png").size(), 1);
    EXPECT_EQ(game.stars(), 2) << "the fruit under the bomb was the eleventh";
}

TEST_F(FruitCuttingTest, StarsGoByTheFruitCutWhicheverWayTheRoundEnds) {
    struct Case {
        int cuts;
        bool byBomb;
        int stars;
    };
    // Ten cuts or fewer earn one star, 11 to 30 earn two, and 31 or more earn three.
    for (const auto [cuts, byBomb, stars] :
         {Case{10, true, 1}, Case{30, true, 2}, Case{31, true, 3}, Case{11, false, 2}, Case{31, false, 3}}) {
        game.open(Screen::FruitCutting);
        // The flick at the bomb also cuts the fruit under it, so one cut is held back for it.
        cutFruit(game, byBomb ? cuts - 1 : cuts);
        if (byBomb) flick(game, game.placeOf(awaitBomb(game)));
        ASSERT_TRUE(game.waitUntil(Game::seesPanel, byBomb ? 1s : 100s));
        game.wait(4s);
        EXPECT_EQ(cutCount(), cuts);
        EXPECT_EQ(game.stars(), stars) << cuts;
    }
}

TEST_F(FruitCuttingTest, ThePanelEndsASwipeInProgress) {
    // The clock has run out, and the panel is due in half a second.
    game.wait(100.5s);
    game.press({10, 300});
    game.move({20, 300});
    EXPECT_THAT(game.loops(), ElementsAre("Swoosh.m4a"));
    ASSERT_TRUE(game.waitUntil(Game::seesPanel, 1s));
    EXPECT_THAT(game.loops(), IsEmpty());

    // The hundredth throw is the fourth fruit, as 100 = 16 * 6 + 4. It is still whole and in
    // sight, so only the panel can be what keeps it from being cut.
    ASSERT_TRUE(game.sees("orange4_Full.png"));
    const Point lastFruit = game.placeOf(game.find("orange4_Full.png"));
    game.move(lastFruit);
    game.release(lastFruit);
    flick(game, lastFruit);
    EXPECT_EQ(cutCount(), 0);
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST_F(FruitCuttingTest, TheTrailIsYellowChangesColourOnALongSwipeAndFades) {
    constexpr Point kEarly{205, 300};
    constexpr Point kLate{605, 300};
    const Color board = colorAt(kLate);
    // Pins the random numbers, so that the later colour of the trail is the same in every run.
    srand48(1);
    game.press({100, 300});
    // The swipe runs from x = 100 to 640 in steps of 4.5, passing kEarly near its start and kLate
    // near its end.
    for (int step = 1; step <= 120; ++step) game.move({100 + 4.5f * step, 300});
    game.release({640, 300});
    EXPECT_THAT(colorAt(kEarly), LooksLike(Color{255, 255, 0}));
    EXPECT_THAT(colorAt(kLate), Not(AnyOf(LooksLike(Color{255, 255, 0}), LooksLike(board))));
    game.wait(0.6s);
    EXPECT_THAT(colorAt(kLate), LooksLike(board));

    flick(game, kLate + Point{50, 0});
    EXPECT_THAT(colorAt(kLate), LooksLike(Color{255, 255, 0}));
    game.tap({100, 100});
    EXPECT_THAT(colorAt(kLate), LooksLike(board)) << "a new touch replaces the trail";
}

TEST_F(FruitCuttingTest, OneSwooshServesAllFingersAndNeverOutlivesTheActivity) {
    game.press({100, 300}, 0);
    game.press({100, 400}, 1);
    EXPECT_THAT(game.loops(), IsEmpty());
    game.move({110, 300}, 0);
    game.move({110, 400}, 1);
    EXPECT_THAT(game.loops(), ElementsAre("Swoosh.m4a"));
    // Lifting one finger stops the shared sound even though the other is still down; the next move
    // of that finger starts it again.
    game.release({110, 300}, 0);
    EXPECT_THAT(game.loops(), IsEmpty());

    game.move({120, 400}, 1);
    // A cancelled touch leaves the loop running; the tap after it is what ends it.
    game.cancel(1);
    EXPECT_THAT(game.loops(), ElementsAre("Swoosh.m4a"));
    game.tap({100, 300});
    EXPECT_THAT(game.loops(), IsEmpty());

    game.press({100, 300});
    dispatcher().releaseKey(Key::Back);
    // Moves after the back key but before the next tick, so the swoosh can start just as the
    // activity is about to be left.
    game.move({110, 300});
    game.tick();
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST_F(FruitCuttingTest, TheUncalledSwitchesGateTheBladeAndTheBackHookStaysPut) {
    auto* fruitCutting = game.screen<FruitCutting>();
    fruitCutting->touchOff();
    const Node* fruit = awaitFruit(game);
    ASSERT_TRUE(fruit);
    flick(game, game.placeOf(fruit));
    EXPECT_EQ(cutCount(), 0);
    EXPECT_THAT(game.loops(), IsEmpty());

    fruitCutting->touchon();
    // Must not leave the screen: the cut that follows still counts, and the same screen object is
    // still running.
    fruitCutting->triggerBackKey();
    cutFruit(game, 1);
    EXPECT_EQ(cutCount(), 1);
    EXPECT_EQ(game.screen<FruitCutting>(), fruitCutting);
}

TEST_F(FruitCuttingTest, ItsBoardsVoiceIsNotCutOff) {
    game.open(Screen::Levels);
    // Scrolls the board sideways until the level's picture can be tapped.
    game.drag({1000, 40}, {200, 40});
    game.tap(game.find("Level2_objects_cutting.png"));
    game.wait(2s);
    EXPECT_TRUE(game.screen<FruitCutting>());
    EXPECT_THAT(game.outside.sounding, Contains(Pair(_, "Objects Cutting.m4a")));
}

TEST_F(FruitCuttingTest, PlayLoadsNoPictureEvenUnderABanner) {
    game.squeeze();
    // Forgets the pictures read while the screen was opening, so that only reads during play and
    // at the panel are left to find.
    game.outside.log.clear();
    cutFruit(game, 12);
    finishFruitCutting(game);
    EXPECT_TRUE(game.seesPanel());
    EXPECT_THAT(game.outside.log, Not(Contains(StartsWith("picture "))));
}

TEST_F(FruitCuttingTest, PausingHoldsTheClockAndResumingRespectsTheSoundSetting) {
    for (const int music : {1, 0}) {
        globals.music = music;
        game.open(Screen::FruitCutting);
        FruitCutting::pauseScene();
        game.wait(3s);
        EXPECT_TRUE(game.sees("100"));
        EXPECT_EQ(audio().effectsVolume(), 0);
        FruitCutting::resumePlaying();
        game.wait(1s);
        EXPECT_TRUE(game.sees("99"));
        // The volume returns to 1 with the setting on and stays 0 with it off, though pausing
        // silenced both.
        EXPECT_EQ(audio().effectsVolume(), music);
    }
}

}  // namespace
}  // namespace shopday
