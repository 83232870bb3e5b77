#pragma once

#include "engine/scene/TransitionCanvas.h"

// The ready-made transitions, for Director::replaceScene().
namespace engine::transition {

// Directions of travel. Two may be added for a diagonal where a sweep of tiles asks for one.
inline constexpr Point kUp{0, 1};
inline constexpr Point kDown{0, -1};
inline constexpr Point kLeft{-1, 0};
inline constexpr Point kRight{1, 0};

Transition crossFade();
Transition fadeThroughBlack();

// The new scene comes in over the old one; or pushes it out.
Transition moveIn(Point direction);
Transition slideIn(Point direction);
// The old scene parts into strips, which leave by turns in that direction and against it.
Transition split(Point direction);

// The scenes are the two faces of a card that turns over about an axis through its middle.
enum class Zoom { No, Yes };
Transition flip(Point axis, Zoom zoom);

// The old scene goes tile by tile: fading in a sweep; or switched off in no order.
Transition fadeTiles(Point direction);
Transition turnOffTiles();

// An edge passes over the old scene and leaves the new one behind it.
Transition wipe(Point direction);
Transition wipeOutwards();
Transition wipeInwards();
// Like the hand of a clock, from twelve.
enum class Turn { Clockwise, CounterClockwise };
Transition wipeRound(Turn turn);

Transition rotateZoom();
Transition shrinkGrow();
Transition jumpZoom();

// The old scene is lifted by its bottom right corner and turned to the left.
Transition turnPage();

}  // namespace engine::transition
