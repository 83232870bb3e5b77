/*
 * Plays the recycling room through simulated fingers and checks where the pieces go, what is heard
 * and which bin pictures show. The fixture reopens the room until layout 1 comes up, then keeps
 * the first bottle and its place for the tests. Most tests let a piece go and step the clock to
 * chosen moments of its flight, so the waits add up along a test. Reading heard() also empties it,
 * so a later check covers just the sounds made since the one before.
 */
#include "recycling/RecycleArea.h"
#include "shell/LevelScreen.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/RecyclingPlayer.h"

namespace shopday {
namespace {

// In the window, where the whole room stands 24 higher than on its layer.
constexpr Point kBottleBin{255, 474};
constexpr Point kPaperBin{488, 474};
constexpr Point kScrapBin{823, 431};
constexpr Point kBareWall{660, 700};

// The first bottle stands somewhere else in each layout.
void openLayout(Game& game, int layout) {
    // Layout numbers start at 1, so layout 2 reads index 1 and looks for x 351; at() throws on a
    // number outside 1 to 3.
    constexpr std::array kBottleX{64.0f, 351.0f, 817.0f};
    // The layout changes by chance from visit to visit. If the three are equally likely, fifty
    // visits miss the wanted one about once in 600 million runs.
    for (int visit = 0; visit < 50; ++visit) {
        game.open(Screen::Recycling);
        if (game.find("Bottle_1.png")->x() == kBottleX.at(layout - 1)) return;
    }
    // Throwing keeps a test from going on in a layout whose coordinates it was not written for.
    throw std::runtime_error("the layout is never drawn");
}

// Within one frame.
void toss(Game& game, const Node* piece, Point to) {
    // The place is read at the moment of the press, so a piece in flight is caught where it is and
    // not where it started.
    game.press(game.placeOf(piece));
    game.move(to);
    game.release(to);
}

class Recycling : public Test {
protected:
    // The bottle is looked up after the layout is settled, because each visit opens a new room. A
    // test that calls openLayout again must look up its pieces anew, as bottle and home still
    // describe the earlier room.
    Recycling() {
        openLayout(game, 1);
        bottle = game.find("Bottle_1.png");
        home = game.placeOf(bottle);
    }
    // The body runs before the members are destroyed, so game can still be read here, after the
    // test has done its last step.
    ~Recycling() override { EXPECT_THAT(game.outside.errors, IsEmpty()); }

    // The scale is compared too, since the place alone would not show a piece that came home
    // smaller than it left.
    void expectBottleAtHome() const {
        EXPECT_THAT(game.placeOf(bottle), IsNear(home));
        EXPECT_EQ(bottle->scaleX(), 1);
    }

    Game game;
    Node* bottle = nullptr;
    Point home;
};

// Two stray drags come before the proper ones. The paper let go at the bare wall causes no spit,
// the fruit dropped on the first icon causes the single one, and the nine burps and three stars
// show that neither mistake costs anything.
TEST_F(Recycling, EveryLayoutPlaysToThreeStarsWithAndWithoutABanner) {
    for (const bool banner : {false, true}) {
        if (banner) game.squeeze();
        for (const int layout : {1, 2, 3}) {
            SCOPED_TRACE(Message() << "layout " << layout << ", banner " << banner);
            openLayout(game, layout);
            game.drag(game.placeOf(game.find("Paper_1.png")), kBareWall);
            game.drag(game.find("fruits_3.png"), game.findAll("Icon.png").front());
            finishRecycling(game);
            game.wait(3s);
            EXPECT_EQ(game.stars(), 3);
            EXPECT_THAT(game.heard(), AllOf(Contains("Burp.m4a").Times(9), Contains("Spit.m4a").Times(1)));
        }
    }
}

// After 93 seconds of waiting the round still earns three stars, and ten more seconds once it is
// finished leave them alone. A wait of 100 seconds before finishing again brings two.
TEST_F(Recycling, ASlowGameEarnsTwoStarsButTimeUnderThePanelIsFree) {
    game.wait(93s);
    finishRecycling(game);
    game.wait(10s);
    EXPECT_EQ(game.stars(), 3);

    game.tap(game.find("labelcomp_close.png"));
    game.wait(100s);
    finishRecycling(game);
    game.wait(4s);
    EXPECT_EQ(game.stars(), 2);
}

TEST_F(Recycling, TheRightBinGapesSwallowsAndBurps) {
    game.press(home);
    EXPECT_TRUE(game.sees("First_DustBin_2.png"));
    game.move(kBottleBin);
    EXPECT_THAT(game.placeOf(bottle), IsNear(kBottleBin));
    // The two arrows are out of sight while a piece is held; the check after the release finds the
    // next one in its place again.
    EXPECT_FALSE(game.sees("menu.png") || game.sees("next.png"));

    game.release(kBottleBin);
    EXPECT_THAT(game.heard(), ElementsAre("button.m4a", "Dustbin 2.m4a", "Burp.m4a"));
    EXPECT_THAT(game.placeOf(game.find("next.png")), IsNear(950, 674));
    // The bottle is gone before the mouth shuts, which happens between 0.9 and 1.0 seconds after
    // the drop.
    game.wait(0.9s);
    EXPECT_FALSE(game.isInSight(bottle));
    EXPECT_TRUE(game.sees("First_DustBin_2.png"));
    game.wait(0.1s);
    EXPECT_TRUE(game.sees("First_DustBin_1.png"));
}

TEST_F(Recycling, ARightDropFliesIntoTheMouthOfItsBinAndTheBinHops) {
    const struct {
        const char *piece, *bin;
        Point zone, mouth;
    } cases[]{
        {"Bottle_1.png", "First_DustBin_2.png", kBottleBin, {260, 460}},
        {"Paper_1.png", "Second_DustBin_2.png", kPaperBin, {466, 441}},
        {"fruits_1.png", "Third_DustBin_2.png", kScrapBin, {861, 416}},
    };
    for (const auto& [name, binName, zone, mouth] : cases) {
        SCOPED_TRACE(name);
        const Node* piece = game.find(name);
        toss(game, piece, zone);
        const Node* bin = game.find(binName);
        // Read before a frame has passed, so this is where the bin stands before its hop. At 0.1
        // seconds it is about 20 higher, at 0.3 it is back.
        const Point rest = bin->position();
        game.wait(0.1s);
        EXPECT_NEAR(bin->y() - rest.y, 20, 1);
        EXPECT_EQ(bin->x(), rest.x);
        game.wait(0.2s);
        // The mouth is not the point of the drop: the bottle is let go at (255, 474) and must fly
        // on to (260, 460).
        EXPECT_THAT(game.placeOf(piece), IsNear(mouth));
        EXPECT_EQ(bin->position(), rest);
        // With the 0.3 seconds above this outlasts the swallowing, so the next piece meets a bin
        // at rest.
        game.wait(1s);
    }
    EXPECT_THAT(game.heard(), Contains("Burp.m4a").Times(3));
}

TEST_F(Recycling, AWrongBinSpitsThePieceHomeAndAMissGlidesThere) {
    toss(game, bottle, kPaperBin);
    // At this moment the bottle is inside the wrong bin: its own bin has shut, the one that took
    // it still gapes. Half a second later it has been spat out and is home.
    game.wait(0.35s);
    EXPECT_FALSE(game.isInSight(bottle));
    EXPECT_TRUE(game.sees("First_DustBin_1.png") && game.sees("Second_DustBin_2.png"));
    game.wait(0.5s);
    EXPECT_THAT(game.heard(), ElementsAre("button.m4a", "Dustbin 2.m4a", "Spit.m4a"));
    expectBottleAtHome();

    // A miss is a steady glide of one second, so after half of it the bottle must be midway
    // between wall and home.
    toss(game, bottle, kBareWall);
    game.wait(0.5s);
    EXPECT_THAT(game.placeOf(bottle), IsNear(lerp(kBareWall, home, 0.5f)));
    game.wait(0.5s);
    EXPECT_THAT(game.heard(), ElementsAre("button.m4a"));
    expectBottleAtHome();
}

TEST_F(Recycling, APieceThatHasCountedCannotBeSnatchedBack) {
    toss(game, bottle, kBottleBin);
    // Read just to empty the record, so that the sounds of the first toss cannot hide a sound of
    // the second.
    game.heard();
    // Three frames leave the bottle on its way into the bin, where a finger could still reach it.
    // Not even the click of a pick-up may follow.
    game.tick(3);
    toss(game, bottle, kBottleBin);
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST_F(Recycling, APieceSnatchedFromAWrongBinStaysInTheRightOne) {
    toss(game, bottle, kPaperBin);
    game.tick(3);
    toss(game, bottle, kBottleBin);
    // Long enough for the spit of the first bin to have come, had the second toss not called it
    // off.
    game.wait(2s);
    EXPECT_FALSE(game.isInSight(bottle));
    EXPECT_THAT(game.heard(), AllOf(Contains("Burp.m4a"), Not(Contains("Spit.m4a"))));
}

TEST_F(Recycling, APieceSnatchedFromAWrongBinIsNeverLost) {
    // Dropped again before the spit-back, and in the middle of it.
    for (const Seconds heldFor : {0.1s, 0.4s}) {
        for (const Point target : {kScrapBin, kBareWall}) {
            toss(game, bottle, kPaperBin);
            game.wait(0.1s);
            game.press(game.placeOf(bottle));
            game.wait(heldFor);
            game.move(target);
            game.release(target);
            game.wait(2s);
            expectBottleAtHome();
        }
    }
}

TEST_F(Recycling, AFingerThatMovesTakesItsPieceBackFromASpit) {
    toss(game, bottle, kScrapBin);
    game.wait(0.1s);
    game.press(game.placeOf(bottle));
    // The finger rests while the spit-back begins, 0.45 seconds after the drop. Its next move must
    // take the piece over, and the second that follows would show a leftover flight pulling it
    // away.
    game.wait(0.35s);
    game.move(kBottleBin);
    game.wait(1s);
    EXPECT_THAT(game.placeOf(bottle), IsNear(kBottleBin));
}

TEST_F(Recycling, OfTwoPiecesOnOneSpotBothAnswerAndTheScrapComesAlong) {
    openLayout(game, 3);
    game.press(game.placeOf(game.find("Paper_2.png")));
    game.move(kBareWall);
    // One click for each of the two pieces under the finger. Both then travel with it, and both of
    // their bins open.
    EXPECT_THAT(game.heard(), ElementsAre("button.m4a", "button.m4a"));
    EXPECT_TRUE(game.sees("Second_DustBin_2.png") && game.sees("Third_DustBin_2.png"));
    EXPECT_THAT(game.placeOf(game.find("fruits_2.png")), IsNear(kBareWall));
}

TEST_F(Recycling, AMouthStaysOpenUnderAFingerUntilItsBinBlinks) {
    toss(game, bottle, kBottleBin);
    game.press(kBareWall);
    game.wait(1.5s);
    game.release(kBareWall);
    game.wait(1s);
    // A mouth usually shuts within a second of the drop; here 2.5 seconds have passed and it still
    // gapes, because a finger was down in the meantime.
    EXPECT_TRUE(game.sees("First_DustBin_2.png"));

    // Now 3.1 seconds after the drop, the first blink has begun. A blink is over a second later,
    // and the next bin follows three seconds after the one before, so the first has its turn again
    // after nine.
    game.wait(0.6s);
    for (const std::string bin : {"First", "Second", "Third", "First"}) {
        EXPECT_TRUE(game.sees(bin + "_DustBin_3.png")) << bin;
        game.wait(1s);
        EXPECT_TRUE(game.sees(bin + "_DustBin_1.png")) << bin;
        game.wait(2s);
    }
}

TEST_F(Recycling, APieceLeftByACancelledTouchFollowsTheNextOne) {
    game.press(home);
    game.move({512, 250});
    game.cancel();
    // The finger lands on the bare wall, far from the bottle left at (512, 250), and yet carries
    // it into the bin.
    game.drag(kBareWall, kBottleBin);
    EXPECT_THAT(game.heard(), Contains("Burp.m4a"));
}

TEST_F(Recycling, APieceGoesHomeWhenAnotherFingerPicksUpAnother) {
    game.press(home, 0);
    game.move({70, 690}, 0);
    game.press(game.placeOf(game.find("Paper_1.png")), 1);
    game.cancel(0);
    game.release(kScrapBin, 1);
    // Just over the one second that a glide home takes.
    game.wait(1.1s);
    expectBottleAtHome();
    // Finishing the round proves that neither piece was left stuck by the crossed fingers.
    finishRecycling(game);

    game.tap(game.find("labelcomp_menu.png"));
    EXPECT_TRUE(game.screen<LevelScreen>());
}

}  // namespace
}  // namespace shopday
