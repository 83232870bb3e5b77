/*
 * Covers carrying things from the shelves to the trolley: what counts, what is refused and what
 * simply goes back. The tests drag by hand or through fetch, give the flight 0.7 s where they drag
 * themselves, and then read the note, the sounds and the copies in sight. The list is drawn for
 * each visit, so the tests ask the fixture which vegetable is listed and which is not.
 */
#include "Market.h"

namespace shopday {
namespace {

constexpr auto kRefusal = "incorrect 2.m4a";
constexpr auto kRowBurst = "Complete_star_Particle.plist";
constexpr auto kSparkle = "dogIsClean.plist";

bool liesInTheBasket(const Node* item) {
    // The item must be drawn between the two trolley pictures, behind one and in front of the
    // other, and lie less than 80 from the basket's middle.
    return item->localZ() > Stage::find("trolly_1.png")->localZ() &&
           item->localZ() < Stage::find("trolly_2.png")->localZ() && distance(Stage::placeOf(item), basket()) < 80;
}

TEST_F(Market, EachRowTakesWhatItAsksForAndNoMore) {
    startShopping();
    // Doubles as the index of the row being filled, since rows are filled in the order of the
    // list. It moves on only in the last check of each pass.
    std::size_t rowsDone = 0;
    std::size_t sparkles = 0;
    for (const Wish& wish : list) {
        SCOPED_TRACE(wish.shelfPicture);
        for (int missing = wish.missing; missing > 0; --missing) {
            EXPECT_EQ(readNote()[rowsDone].missing, missing);
            EXPECT_THAT(game.findAll(kRowBurst), SizeIs(rowsDone));
            fetch(game, wish.shelfPicture);
            EXPECT_THAT(game.heard(),
                        AllOf(IsSupersetOf({"Items in Bucket.m4a", "thank you.m4a"}), Not(Contains(kRefusal))));
            // Each accepted item adds one sparkle that findAll goes on returning, so the running
            // total tells an accepted item from a refused one.
            EXPECT_THAT(game.findAll(kSparkle), SizeIs(++sparkles));
            EXPECT_LT(distance(game.placeOf(game.findAll(kSparkle).back()), basket()), 40);
        }
        // One more than the row asks for: it is refused, leaves no sparkle and keeps the row at 0
        // rather than -1.
        fetch(game, wish.shelfPicture);
        EXPECT_THAT(game.heard(), AllOf(Contains(kRefusal), Not(Contains("thank you.m4a"))));
        EXPECT_THAT(game.findAll(kSparkle), SizeIs(sparkles));
        EXPECT_EQ(readNote()[rowsDone].missing, 0);
        EXPECT_THAT(game.findAll(kRowBurst), SizeIs(++rowsDone));
    }
    // As many copies lie in the basket as the row first asked for, so the refused one has gone.
    EXPECT_THAT(copiesOfVegetable(listedVegetable()),
                AllOf(SizeIs(list.front().missing), Each(Truly(liesInTheBasket))));
}

TEST_F(Market, AWrongItemIsRefusedAndAMissedTrolleyIsForgiven) {
    // In the order of the shelf numbers, which start at 1, so vegetable 3 is looked up at 2 and
    // says "Garlic.m4a".
    constexpr std::array kVoices{"Pumpkin.m4a", "Brinjal.m4a", "Garlic.m4a",   "carrot.m4a",
                                 "cabbage.m4a", "corn.m4a",    "Potatoes.m4a", "Tomatoes.m4a"};
    startShopping();
    game.press(vegetable(otherVegetable()));
    game.move({300, 200});
    game.wait(0.4s);
    EXPECT_THAT(game.placeOf(copiesOfVegetable(otherVegetable()).at(0)), IsNear(300, 200));
    EXPECT_FALSE(game.sees("next.png")) << "a drag could end on it";
    game.release(basket());
    game.wait(0.7s);
    EXPECT_THAT(game.heard(), ElementsAre(kVoices.at(otherVegetable() - 1), kRefusal));
    EXPECT_THAT(copiesOfVegetable(otherVegetable()), IsEmpty());
    EXPECT_TRUE(game.sees("next.png"));

    // Let go away from the trolley, even a listed vegetable isn't counted, and no refusal is
    // heard.
    game.drag(vegetable(listedVegetable()), {300, 200});
    game.wait(0.7s);
    EXPECT_THAT(game.heard(), ElementsAre(kVoices.at(listedVegetable() - 1)));
    EXPECT_THAT(copiesOfVegetable(listedVegetable()), IsEmpty());
    EXPECT_EQ(readNote().front().missing, list.front().missing);
}

TEST_F(Market, ASecondPickSendsTheFirstQuietlyHome) {
    startShopping();
    // Each press comes from a new finger while the earlier ones are still down, so 120 picks pile
    // up a frame apart before the listed vegetable is dragged.
    for (int finger = 1; finger <= 120; ++finger) {
        game.press(vegetable(otherVegetable()), finger);
        game.tick();
    }
    game.drag(vegetable(listedVegetable()), basket());
    game.wait(0.7s);
    EXPECT_THAT(copiesOfVegetable(otherVegetable()), IsEmpty());
    EXPECT_THAT(copiesOfVegetable(listedVegetable()), ElementsAre(Truly(liesInTheBasket)));
    EXPECT_THAT(game.heard(), Not(Contains(kRefusal)));
}

TEST_F(Market, AnItemCountsForItsOwnRowWhateverIsPickedDuringItsFlight) {
    startShopping();
    // Far enough for the first fruit, with all the vegetables still in sight.
    pushKnob(game, {40, 0});
    // Thirty frames at 5 a frame carry the trolley about 150 along.
    game.tick(30);
    game.release(knob());
    game.tick();

    game.drag(vegetable(listedVegetable()), basket());
    // Pressed at once, while the vegetable is still in flight. A count that went by the latest
    // pick would lower the fruit in row 2 instead of row 0.
    game.press(game.placeOf(game.find("fruit_btn_1.png")));
    game.wait(0.7s);
    EXPECT_TRUE(game.sees("Fruit_1.png"));
    EXPECT_EQ(readNote()[0].missing, list[0].missing - 1);
    EXPECT_EQ(readNote()[2].missing, list[2].missing);
}

}  // namespace
}  // namespace shopday
