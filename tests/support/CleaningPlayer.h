#pragma once

#include "support/Game.h"

namespace shopday {

// Cleans whatever is left of the mess, by touches alone, and waits for the panel. No finger may be down.
void finishCleaning(Game& game);

}  // namespace shopday
