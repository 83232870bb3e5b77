#pragma once

#include <string>
#include <vector>

#include "support/Game.h"

namespace shopday {

// Plays by touches alone, from any stage of the activity, until the level-complete panel shows.
void finishShopping(Game& game);

// The single things that a shopper does.
namespace shopper {

struct Wish {
    std::string shelfPicture;
    int missing = 0;
};

// The rows of the note, from the top.
std::vector<Wish> readNote();
// The counts still missing on the open list card, from the top.
std::vector<int> readCard();
bool seesCard();
void closeCard(Game& game);

Point knob();
Point basket();
Node* customer();

// Presses the knob and moves it by `offset`. The finger stays down.
void pushKnob(Game& game, Point offset);
void driveTo(Game& game, const std::string& shelfPicture);
// Until the card opens.
void driveToTheEnd(Game& game);
// Drives there, drags one into the trolley and waits until it has landed.
void fetch(Game& game, const std::string& shelfPicture);
void fetchAll(Game& game, const Wish& wish);

}  // namespace shopper
}  // namespace shopday
