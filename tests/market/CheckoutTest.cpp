/*
 * Plays the far end of the aisle, where a card compares the trolley with the list and either sends
 * the child back or opens the payment. The tests shop for some or all rows, drive until the
 * trolley stands at 4512, then read the card, the sounds and the pictures. Reading the sounds also
 * forgets them, so a bare call to heard() marks the point from which the next expectation listens.
 * Several tests keep finger 1 on the knob while the card comes and goes, to pin down when the knob
 * is let go.
 */
#include "Market.h"
#include "market/MarketScene.h"

namespace shopday {
namespace {

TEST_F(Market, ArrivingWithRowsMissingSendsTheChildBack) {
    startShopping();
    // Rows 2 and 4, fruit and clothes, stay unbought, so three of the five rows earn a tick.
    for (const std::size_t row : {0, 3, 1}) fetchAll(game, list[row]);
    // Stops at the counter first and drops the sounds of that stretch, so the result holds just
    // what is heard on the last one. Each arrival therefore begins with the rattle of the trolley
    // setting off again.
    const auto arrive = [this] {
        driveTo(game, "counter.png");
        game.wait(1s);
        game.heard();
        driveToTheEnd(game);
        game.wait(2s);
        return game.heard();
    };

    EXPECT_THAT(arrive(), ElementsAre("cart.mp3")) << "with two rows missing no voice names one";
    EXPECT_THAT(game.inSight("right.png"), SizeIs(3));
    EXPECT_THAT(readCard(), ElementsAre(0, 0, list[2].missing, 0, list[4].missing));
    closeCard(game);
    EXPECT_TRUE(game.sees("back_arrow.png"));
    // With rows missing, a tap on the customer must bring out no coin.
    game.tap(customer());
    game.wait(1s);
    EXPECT_FALSE(game.sees("back_arrow.png") || game.sees("coin.png"));

    // Now fruit alone is missing, and with a single row left its voice is heard.
    fetchAll(game, list[4]);
    EXPECT_THAT(arrive(), ElementsAre("cart.mp3", "fruit corner.m4a"));
    EXPECT_THAT(game.inSight("right.png"), SizeIs(4));
    closeCard(game);

    fetchAll(game, list[2]);
    EXPECT_THAT(arrive(), ElementsAre("cart.mp3", "its time to pay the bill.m4a", "stamp.m4a"));
    EXPECT_THAT(game.inSight("right.png"), SizeIs(5));
    EXPECT_FALSE(game.sees("back_arrow.png") || game.sees("extra_note.png"));
}

TEST_F(Market, AKnobHeldThroughTheCardRattlesTheTrolleyAgainAfterIt) {
    startShopping();
    // Read before the press, because the knob follows the finger and the later moves are measured
    // from its resting place.
    const Point rest = knob();
    game.press(rest, 1);
    game.move(rest + Point{40, 0}, 1);
    ASSERT_TRUE(game.waitUntil(seesCard, 20s));
    EXPECT_THAT(game.loops(), IsEmpty());
    closeCard(game);

    game.move(rest + Point{-40, 0}, 1);
    game.tick(3);
    // 4512 is the end of the aisle, so a smaller number shows that the same held finger drives
    // west again.
    EXPECT_LT(trolleyX(), 4512);
    EXPECT_THAT(game.loops(), ElementsAre("cart.mp3"));
}

TEST_F(Market, TheTrolleyStandsSilentUnderTheCardAtTheEndWhateverTheKnobDoes) {
    struct Card {
        const char* name;
        bool allBought;
    };
    // Under the card the finger wanders a little east and back, once through north, for longer than the stamping.
    constexpr std::array kWander{Point{45, 0}, Point{35, 0}, Point{40, 5}, Point{0, 40}, Point{40, 0}, Point{30, -5}};
    for (const auto& [name, allBought] : {Card{"rows missing", false}, Card{"all bought", true}}) {
        SCOPED_TRACE(name);
        allBought ? fillTrolley() : startShopping();
        const Point rest = knob();
        game.press(rest, 1);
        game.move(rest + Point{40, 0}, 1);
        ASSERT_TRUE(game.waitUntil(seesCard, 20s));
        std::vector<std::size_t> rattledAt;
        // Twenty-four steps of 0.4 s make 9.6 s, in which the six offsets come round four times.
        for (std::size_t step = 0; step < 24; ++step) {
            game.move(rest + kWander[step % kWander.size()], 1);
            game.wait(0.4s);
            // Collected rather than checked on the spot, so that a failure lists each step that
            // rattled and with it the offset, as step 9 is offset 3, north.
            if (!game.loops().empty()) rattledAt.push_back(step);
        }
        EXPECT_THAT(rattledAt, IsEmpty()) << "the steps that left the trolley rattling";
        ASSERT_TRUE(seesCard());
        closeCard(game);
        if (!allBought) {
            ASSERT_TRUE(game.waitUntil(seesCard, 2s)) << "the knob still held east brings the card back";
            closeCard(game);
        }

        game.move(rest + Point{-40, 0}, 1);
        game.tick(3);
        if (allBought) {
            EXPECT_THAT(game.loops(), IsEmpty()) << "the knob is let go for the checkout";
        } else {
            EXPECT_LT(trolleyX(), 4512);
            EXPECT_THAT(game.loops(), ElementsAre("cart.mp3"));
        }
        // Finger 1 has to be up before the next pass presses the knob with it again.
        game.release(rest, 1);
    }
}

// Two hands: one carries the last piece of clothing along, the other drives.
TEST_F(Market, AnItemStillFlyingIntoTheTrolleyAtTheEndCountsAsBought) {
    startShopping();
    // Taken by value, so that lowering the clothes row by one leaves the list itself as it was.
    // One piece of clothing is thereby kept for the flight.
    for (Wish wish : list) {
        if (wish.shelfPicture.starts_with("btn_boy_dress_")) --wish.missing;
        fetchAll(game, wish);
    }
    const std::string last = list.back().shelfPicture;
    driveTo(game, last);
    game.press(game.placeOf(game.find(last)), 1);
    game.move(basket(), 1);
    pushKnob(game, {40, 0});
    // At 5 a frame the remaining 62 take about 13 frames, which lets the item be dropped just
    // before the end and land around the arrival.
    ASSERT_TRUE(game.waitUntil([this] { return trolleyX() >= 4450; }, 20s));
    game.heard();
    // Lifting this finger lets go of the knob as well, which is why the knob is pushed anew below.
    game.release(basket(), 1);
    game.release(knob());
    game.tick();
    EXPECT_EQ(readNote().back().missing, 1) << "it counts once it has landed";

    // The finger lifts as soon as the trolley is there.
    pushKnob(game, {40, 0});
    ASSERT_TRUE(game.waitUntil([this] { return trolleyX() >= 4512; }, 1s));
    game.tick();
    game.release(knob());
    game.wait(2s);
    EXPECT_EQ(readNote().back().missing, 0);
    EXPECT_THAT(readCard(), Each(0));
    EXPECT_THAT(game.inSight("right.png"), SizeIs(5));
    // The last item must bring the voice for paying, without the prompt for clothes that a missing
    // row would call for.
    EXPECT_THAT(game.heard(),
                AllOf(Contains("its time to pay the bill.m4a"), Not(Contains("select your  cloths now.m4a"))));
    EXPECT_FALSE(game.sees("back_arrow.png"));
}

TEST_F(Market, AFullListIsStampedRowByRowAndPaidForOnce) {
    fillTrolley();
    driveToTheEnd(game);
    game.heard();
    // Sets the checks about half way between two stamps. At row 0 no tick shows yet and the stamp
    // is over the first, and a second later one tick shows and the stamp is over the next.
    game.wait(1.5s);
    for (std::size_t row = 0; row < 5; ++row) {
        EXPECT_THAT(game.inSight("ok.png"), SizeIs(row));
        // findAll also returns ticks that are not in sight yet, so the place of the coming one can
        // be compared with the stamp.
        EXPECT_THAT(game.find("big_stamp.png")->position(), IsNear(game.findAll("ok.png")[row]->position()));
        game.wait(1s);
    }
    game.wait(2s);
    EXPECT_THAT(game.inSight("ok.png"), SizeIs(5));
    EXPECT_FALSE(game.sees("big_stamp.png"));
    EXPECT_THAT(game.heard(), Contains("stamp.m4a").Times(6));

    // The first tap comes before the close has had its second word with the gate.
    closeCard(game);
    EXPECT_TRUE(game.sees("HAND.png"));
    game.tap(customer());
    EXPECT_FALSE(game.sees("HAND.png"));
    // With the tap above this makes eight, a second apart. The later ones must not start a second
    // payment, so the coins still come to ten and the firecracker sounds once.
    for (int taps = 0; taps < 7; ++taps) {
        game.wait(1s);
        game.tap(customer());
    }
    EXPECT_THAT(game.inSight("coin.png"), SizeIs(10));
    EXPECT_THAT(game.find("coin.png")->position(), IsNear(515, 87));
    EXPECT_TRUE(game.sees("billbook.png"));
    // After the tenth coin the bill is still unpaid at 0.6 s, paid at 1.2 s without the panel, and
    // the panel is there at 1.5 s.
    game.wait(0.6s);
    EXPECT_FALSE(game.sees("paid.png"));
    game.wait(0.6s);
    EXPECT_TRUE(game.sees("paid.png"));
    EXPECT_FALSE(game.seesPanel());
    game.wait(0.3s);
    EXPECT_TRUE(game.seesPanel());
    game.wait(5s);
    EXPECT_THAT(game.heard(), AllOf(Contains("cashregister.m4a").Times(10), Contains("firecraker.mp3").Times(1)));
}

TEST_F(Market, ClosingTheCardEndsTheStampingAndLetsGoOfTheKnob) {
    fillTrolley();
    const Point rest = knob();
    game.press(rest, 1);
    game.move(rest + Point{40, 0}, 1);
    ASSERT_TRUE(game.waitUntil([this] { return game.sees("ok.png"); }, 20s));
    // The finger already points west when the card closes, so a knob that was still held would
    // roll the trolley away from the end.
    game.move(rest + Point{-40, 0}, 1);
    closeCard(game);
    game.heard();

    game.move(rest + Point{-45, 0}, 1);
    // Looks again each second, because a stamp that was merely delayed by the close would show up
    // in this time.
    for (int second = 0; second < 5; ++second) {
        EXPECT_FALSE(game.sees("ok.png") || game.sees("big_stamp.png"));
        game.wait(1s);
    }
    EXPECT_THAT(game.heard(), IsEmpty());
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_EQ(trolleyX(), 4512);
    EXPECT_FALSE(game.sees("Joystick_Move.png"));
}

TEST_F(Market, TheStarsCountTheFramesUpToTheLastCoin) {
    // Ten frames either side of 6000, where the third star is lost.
    for (const auto& [frames, stars] : {std::pair{5990, 3}, std::pair{6010, 2}}) {
        fillTrolley();
        driveToTheEnd(game);
        closeCard(game);
        constexpr int kPaymentFrames = 300;
        // Leaves about 300 frames for the payment after the tap. If starInput() stands at 2000,
        // the first case ticks 5990 - 300 - 2000 = 3690 frames.
        game.tick(frames - kPaymentFrames - game.screen<MarketScene>()->starInput());
        game.tap(customer());
        game.wait(12s);
        EXPECT_EQ(game.stars(), stars) << frames;
    }
}

}  // namespace
}  // namespace shopday
