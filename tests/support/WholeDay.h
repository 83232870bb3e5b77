#pragma once

#include <functional>

#include "support/Game.h"

namespace shopday {

// The screen that is on stage. Throws if it is none of the six.
Screen screenOnStage();

// Plays the activity that is on stage, by touches alone and from any stage, until the panel shows.
void finishActivity(Game& game);

// Plays by touches alone from the home screen through the boards and the four activities, and back home.
// `onArrival` is told of each screen as it comes up. Throws where the day cannot go on.
void playWholeDay(Game& game, const std::function<void(Screen)>& onArrival = {});

}  // namespace shopday
