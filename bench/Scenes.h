#pragma once

#include <memory>
#include <optional>

#include "BareWindow.h"
#include "engine/backend/Window.h"
#include "support/Game.h"

namespace bench {

// The pictures and triangles of a frame that the game drew, as plain SDL is to be given them.
BareScene bareSceneOf(const engine::DrawList& frame);

// The game in a 1024 x 768 window of the display, on the Stage's hand-stepped clock, without vsync.
class WindowedGame {
public:
    explicit WindowedGame(std::uint32_t seed = 1);

    shopday::Game& operator*() { return *game_; }
    shopday::Game* operator->() { return &*game_; }

private:
    std::unique_ptr<engine::Window> window_;  // outlives the game, whose engine owns the graphics
    std::optional<shopday::Game> game_;
};

// In the aisle, with the trolley driven some way along it and the finger off the joystick.
void goToAisle(shopday::Game& game);
// The shopping finished, and the level-complete panel a second into its show.
void goToCelebration(shopday::Game& game);

}  // namespace bench
