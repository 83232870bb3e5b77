#pragma once

#include "support/Game.h"

namespace shopday {

// Waits for a whole fruit to be well up in the air, without the bomb on it. Null if the round ends first.
Node* awaitFruit(Game& game);
// The same for the bomb.
Node* awaitBomb(Game& game);
// A flick that ends on a point of the window, within one frame, so that nothing flies away from under it.
void flick(Game& game, Point at);

// Cuts that many fruit, and lets those with the bomb on them pass.
void cutFruit(Game& game, int count);
// Plays by touches alone, from any stage of the activity, until the panel shows.
void finishFruitCutting(Game& game);

}  // namespace shopday
