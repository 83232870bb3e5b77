#pragma once

#include "support/Game.h"

namespace shopday {

// Sorts whatever waste is left, by touches alone, and waits for the panel. No finger may be down.
void finishRecycling(Game& game);

}  // namespace shopday
