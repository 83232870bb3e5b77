#pragma once

#include <cstring>

#include "shell/Globals.h"
#include "support/Matchers.h"
#include "support/ShoppingPlayer.h"

namespace shopday {

using namespace shopper;

// A visit to the market, and the ways to its stages.
class Market : public Test {
protected:
    void TearDown() override { EXPECT_THAT(game.outside.errors, IsEmpty()); }

    void enter(int look = 1) {
        globals.char_flag = look;
        game.open(Screen::Shopping);
    }

    void openCard() {
        game.wait(6s);
        game.tap(game.find("menucard.png"));
    }

    void startShopping() {
        enter();
        openCard();
        closeCard(game);
        game.wait(1s);
        list = readNote();
        game.heard();
    }

    void fillTrolley() {
        startShopping();
        for (const Wish& wish : list) fetchAll(game, wish);
    }

    // Along the aisle.
    float trolleyX() const { return game.find("trolly_1.png")->x(); }

    // The vegetables are in reach from the start.
    int listedVegetable() const { return list.front().shelfPicture[std::strlen("vegetable_btn_")] - '0'; }
    int otherVegetable() const { return listedVegetable() % 8 + 1; }
    Point vegetable(int number) const {
        return game.placeOf(game.find("vegetable_btn_" + std::to_string(number) + ".png"));
    }
    std::vector<Node*> copiesOfVegetable(int number) const {
        return game.inSight("vegetable_" + std::to_string(number) + ".png");
    }

    Game game;
    std::vector<Wish> list;  // vegetable, toy, fruit, cold drink, clothes
};

}  // namespace shopday
