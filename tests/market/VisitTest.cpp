/*
 * Follows whole visits and their early stages: the intro that rolls in, the card with the list,
 * and the customer's walk to the counter. Time is stepped by the tests, so the waits within a test
 * add up and place each check at a known moment of the visit. One group repeats the entire visit
 * for each of the four looks, and another throws random touches at the game before finishing it.
 */
#include <set>

#include "Market.h"
#include "engine/core/Random.h"
#include "recycling/RecycleArea.h"

namespace shopday {
namespace {

// The parameter is the look in char_flag, from 1 to 4, as Range leaves out its upper end.
class WholeVisit : public TestWithParam<int> {};

TEST_P(WholeVisit, LeadsFromTheBoardToThreeStarsAndOnToRecycling) {
    Game game;
    // The board draws the look, so the child comes back until it is this one.
    do {
        game.open(Screen::Levels);
        game.tap(game.find("Level4_shoppping.png"));
    } while (globals.char_flag != GetParam());
    // The pictures are not numbered like the looks: look 1 wears char3_body.png and look 3 wears
    // char1_body.png.
    EXPECT_EQ(game.nameOf(customer()),
              (std::array{"char3_body.png", "char2_body.png", "char1_body.png", "char4_body.png"}[GetParam() - 1]));
    // Looks 2 and 4 play the visit squeezed, so both layouts are covered without doubling the
    // runs.
    if (GetParam() % 2 == 0) game.squeeze();
    // Forgets the pictures loaded up to here, so that the check below sees just those loaded
    // during play.
    game.outside.log.clear();

    finishShopping(game);
    game.wait(3.5s);
    EXPECT_EQ(game.stars(), 3);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_THAT(game.outside.log, Not(Contains(StartsWith("picture ")))) << "a load held up a frame";
    EXPECT_THAT(game.outside.errors, IsEmpty());

    game.tap(game.find("labelcomp_next.png"));
    EXPECT_TRUE(game.screen<RecycleArea>());
}

INSTANTIATE_TEST_SUITE_P(Looks, WholeVisit, Range(1, 5));

TEST_F(Market, CanStillBeFinishedAfterWildAndCancelledTouches) {
    startShopping();
    Random& wild = dice();
    for (int touch = 0; touch < 1500; ++touch) {
        // Below the buttons that leave, and often on the joystick.
        const Point at = wild.below(3) == 0 ? Point{80.0f + wild.below(80), 76.0f + wild.below(80)}
                                            : Point{1.0f * wild.below(1024), 1.0f * wild.below(590)};
        const int finger = wild.below(3);
        // Of ten deeds, three press, five move, one releases and one cancels. Fingers are drawn
        // apart from deeds, so a move or release may come from a finger that isn't down.
        const int deed = wild.below(10);
        if (deed < 3) game.press(at, finger);
        if (deed >= 3 && deed < 8) game.move(at, finger);
        // Half the releases are over the basket, so that some of the wild drags can end in the
        // trolley.
        if (deed == 8) game.release(wild.below(2) == 0 ? basket() : at, finger);
        if (deed == 9) game.cancel(finger);
        game.tick(wild.below(3));
    }
    // Lifts whatever the loop left down, so no stray finger is still holding something when the
    // orderly play begins.
    for (int finger = 0; finger < 3; ++finger) game.cancel(finger);
    finishShopping(game);
    EXPECT_TRUE(game.sees("paid.png"));
}

TEST_F(Market, TheIntroRollsInAndTakesNoTouchesForSixSeconds) {
    enter();
    game.wait(2.5s);
    EXPECT_NEAR(trolleyX(), 262, 3);
    EXPECT_THAT(game.loops(), ElementsAre("cart.mp3"));

    // By now 5.5 s have passed: the trolley stands in place and is silent, yet the tap below must
    // still be ignored. The half second after it completes the six.
    game.wait(3s);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_THAT(game.placeOf(game.find("trolly_1.png")), IsNear(512, 199));
    EXPECT_THAT(customer()->position(), IsNear(260, 283));
    game.tap(game.find("menucard.png"));
    EXPECT_FALSE(game.sees("HAND.png"));

    game.wait(0.5s);
    EXPECT_FALSE(game.sees("book.png"));
    EXPECT_TRUE(game.sees("HAND.png"));
    game.heard();
    game.tap(vegetable(1));
    EXPECT_THAT(game.heard(), IsEmpty()) << "the shelves wait for the list";
}

TEST_F(Market, TheCustomerPullsFacesAndKeepsHerFeaturesOnTheWayToTheCounter) {
    enter(2);
    // Found once by their first pictures and kept, because the pictures on these nodes change with
    // the face.
    const Node* lips = game.find("char2_lips_happy.png");
    const Node* brow = game.find("char2_eyebrow_happy.png");
    const Node* eye = game.find("char2_eyeball_L.png");
    std::set<std::string> faces;
    // This offset puts each of the six checks, 5.5 s apart, at a moment when a face is being
    // pulled.
    game.wait(0.8s);
    for (int face = 0; face < 6; ++face) {
        game.wait(5.5s);
        const bool happy = game.nameOf(lips) == "char2_lips_happy.png";
        // Lips and brows are stored as a pair, so a happy mouth under sad brows would add a third
        // entry and fail the check below.
        faces.insert(game.nameOf(lips) + " " + game.nameOf(brow));
        // The eyes shift by 3 to either side of their normal 233.
        EXPECT_THAT(eye->position(), IsNear(happy ? 230 : 236, 462));
    }
    EXPECT_THAT(
        faces, ElementsAre("char2_lips_happy.png char2_eyebrow_happy.png", "char2_lips_sad.png char2_eyebrow_sad.png"));
    game.wait(1s);
    EXPECT_EQ(game.nameOf(lips), "char2_lips_normal.png");
    EXPECT_THAT(eye->position(), IsNear(233, 462));

    game.tap(game.find("menucard.png"));
    closeCard(game);
    game.wait(2s);
    // On her way she is left of the screen, and the features must be there with her, then turn up
    // beside her body at the counter.
    EXPECT_THAT(game.find("char2_hair.png")->position(), IsNear(-244, 511));
    EXPECT_THAT(brow->position(), IsNear(-243, 469));
    game.wait(1s);
    EXPECT_THAT(customer()->position(), IsNear(4860, 283));
    EXPECT_THAT(brow->position(), IsNear(4858, 476));
    game.wait(3s);
    EXPECT_NE(game.nameOf(lips), "char2_lips_normal.png");
}

TEST_F(Market, TheCardHoldsPlayUntilItIsClosedAndItsListGoesOnTheNote) {
    enter();
    openCard();
    game.wait(1s);
    EXPECT_THAT(game.heard(), ElementsAre("cart.mp3", "button.m4a", "button.m4a", "follow the list please.m4a"));
    EXPECT_FALSE(game.sees("HAND.png") || game.sees("menucard.png") || game.sees("Joystick_Move.png"));
    // A row asks for one or two, so the two counts must sum to the five rows, such as 2 and 3.
    const std::size_t ones = game.inSight("X 1").size();
    EXPECT_EQ(ones + game.inSight("X 2").size(), 5);

    // A touch that begins under the card stays unheard, even once the card has gone.
    game.press(vegetable(1), 1);
    closeCard(game);
    game.move(basket(), 1);
    game.release(basket(), 1);
    game.wait(1s);
    EXPECT_THAT(game.heard(), ElementsAre("button.m4a", "its time to do shopping.m4a"));
    EXPECT_FALSE(game.sees("book.png"));
    EXPECT_TRUE(game.sees("Joystick_Move.png"));
    // The book is gone by now, so these labels are the note's, and they must match what the card
    // showed.
    EXPECT_EQ(game.inSight("X 1").size(), ones);
    EXPECT_THAT(readNote(), SizeIs(5));
}

TEST_F(Market, TheListAsksForAnyDrinkButTheFirstThree) {
    // A set sorts and drops repeats, so 30 visits shrink to the different drinks seen, in rising
    // order.
    std::set<int> asked;
    for (int visit = 0; visit < 30; ++visit) {
        enter();
        openCard();
        for (int drink = 1; drink <= 9; ++drink) {
            if (game.sees("menu_colddrink_" + std::to_string(drink) + ".png")) asked.insert(drink);
        }
    }
    EXPECT_THAT(asked, ElementsAre(4, 5, 6, 7, 8, 9));
}

TEST_F(Market, ACardClosedWhileItGrowsLeavesNothingBehind) {
    enter();
    openCard();
    // Long enough for the card to appear but not to finish growing.
    game.wait(0.1s);
    game.tap(game.find("btn_close.png"));
    game.wait(1s);
    for (const char* piece : {"btn_close.png", "book.png", "black_bg.png"}) EXPECT_FALSE(game.sees(piece)) << piece;
    // Goes through everything beside the book, to catch leftovers that the three names above don't
    // cover. Nodes without a picture name are passed over.
    for (const auto& piece : game.find("book.png")->parent()->children()) {
        EXPECT_FALSE(game.isInSight(piece) && !game.nameOf(piece).empty()) << game.nameOf(piece);
    }
}

TEST_F(Market, UnderABannerTheCardAndTheKnobAnswerWhereTheyAreDrawn) {
    const auto nearTheTopOf = [this](const char* picture) {
        const Node* node = game.find(picture);
        // Aims 5 below the top edge, at the middle: a picture of 100 by 60 is touched at (50, 55).
        // So near the edge, a touch area that didn't move with the drawing would miss.
        return node->toWorld()(Point{node->size().width / 2, node->size().height - 5});
    };
    game.squeeze();
    enter();
    game.wait(6s);
    game.tap(nearTheTopOf("menucard.png"));
    closeCard(game);

    game.press(nearTheTopOf("Joystick_Move.png"));
    game.move(knob() + Point{40, 0});
    game.tick(10);
    // From 512, ten frames at 5 a frame reach 562, so 550 leaves room for a frame or two lost at
    // the start.
    EXPECT_GT(trolleyX(), 550);
}

}  // namespace
}  // namespace shopday
