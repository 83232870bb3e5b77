/*
 * Checks how the knob's place turns into motion, and what the trolley carries and sounds on its
 * way along the aisle between 512 and 4512. The steering test feeds one held finger a chain of
 * offsets and compares the distance over three frames. The riding test goes to the far end and
 * back, following the load and a wheel by their nodes. A last test checks a triangle's area
 * without opening a game.
 */
#include "Market.h"
#include "market/MarketScene.h"

namespace shopday {
namespace {

constexpr Point kKnobAtRest{100, 116};
constexpr Point kEast{40, 0};
constexpr Point kWest{-40, 0};

TEST_F(Market, TheJoystickSteersByRegion) {
    struct Push {
        const char* name;
        Point offset;
        float step;
    };
    // The reach is 65, so the regions meet 21.7 from the middle. Each push follows the one before.
    constexpr std::array kPushes{
        Push{"middle, at rest", {20, 20}, 0}, Push{"east", {23, 20}, 5},          Push{"middle, rolling", {-20, 0}, 5},
        Push{"out of reach", {-65, 0}, 5},    Push{"north", {20, 23}, 0},         Push{"north-west", {-23, 23}, -5},
        Push{"south-east", {40, -40}, 5},     Push{"west", {-64, 0}, -5},         Push{"south", {-20, -50}, 0},
        Push{"north-east", {23, 23}, 5},      Push{"south-west", {-23, -23}, -5},
    };
    startShopping();
    // A second's drive east makes room, so that the pushes to the west don't run into the stop at
    // 512.
    pushKnob(game, kEast);
    game.wait(1s);
    game.release(knob());

    game.press(kKnobAtRest);
    for (const auto& [name, offset, step] : kPushes) {
        SCOPED_TRACE(name);
        const float before = trolleyX();
        // At a distance of 65 or more the knob stays where the push before left it. {-65, 0}
        // therefore keeps the knob at {-20, 0} and the trolley rolling east, while {-64, 0} turns
        // it west.
        const Point expectedKnob = length(offset) < 65 ? kKnobAtRest + offset : knob();
        game.move(kKnobAtRest + offset);
        game.tick(3);
        EXPECT_EQ(trolleyX() - before, 3 * step);
        EXPECT_THAT(knob(), IsNear(expectedKnob));
        EXPECT_THAT(game.loops(), SizeIs(step == 0 ? 0 : 1));
    }

    // Any finger that lifts lets go of the knob.
    game.press({512, 700}, 1);
    game.release({512, 700}, 1);
    const float stoppedAt = trolleyX();
    game.move(kKnobAtRest + kEast);
    game.tick(3);
    EXPECT_EQ(trolleyX(), stoppedAt);
    EXPECT_THAT(knob(), IsNear(kKnobAtRest));
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST_F(Market, TheTrolleyAndItsLoadRideFromStopToStopPastThreeVoices) {
    startShopping();
    fetch(game, list.front().shelfPicture);
    // Held as a node, so its place can be compared at both ends: 4551 - 4512 and 551 - 512 are
    // both 39, so it hasn't slipped.
    const Node* load = copiesOfVegetable(listedVegetable()).at(0);
    game.heard();

    driveToTheEnd(game);
    EXPECT_EQ(trolleyX(), 4512);
    EXPECT_THAT(game.placeOf(game.find("trolly_1.png")), IsNear(512, 199));
    EXPECT_THAT(load->position(), IsNear(4551, 167));
    EXPECT_THAT(game.heard(),
                ElementsAre("cart.mp3", "pick up some drinks.m4a", "wow toys.m4a", "select your  cloths now.m4a"));

    closeCard(game);
    game.heard();
    pushKnob(game, kWest);
    const Node* wheel = game.find("trolly_tyre.png");
    const auto turnInAFrame = [&] {
        const float before = wheel->rotation();
        game.tick();
        return wheel->rotation() - before;
    };
    game.tick(5);
    EXPECT_EQ(turnInAFrame(), 0) << "the stop has stilled the wheels until the knob moves again";
    // The same offset again, because it takes a fresh move, not a new place, to set the wheels
    // turning.
    game.move(kKnobAtRest + kWest);
    game.tick();
    EXPECT_EQ(turnInAFrame(), -20);

    game.wait(15s);
    EXPECT_EQ(trolleyX(), 512);
    EXPECT_EQ(turnInAFrame(), 0);
    EXPECT_THAT(load->position(), IsNear(551, 167));
    EXPECT_THAT(game.heard(), ElementsAre("cart.mp3"));
}

TEST(MarketGeometry, HeronsFormulaGivesTheArea) {
    EXPECT_FLOAT_EQ(MarketScene::HeronsFormula({1, 1}, {5, 1}, {1, 4}), 6);
    // Three points on a line, where rounding can push the product under the root below zero. A NaN
    // would fail this check.
    EXPECT_NEAR(MarketScene::HeronsFormula({0, 0}, {0.1f, 0.1f}, {0.3f, 0.3f}), 0, 1e-3);
}

}  // namespace
}  // namespace shopday
