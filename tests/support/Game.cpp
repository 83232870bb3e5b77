/*
 * Launches the whole application on a test stage and moves it from screen to screen.
 */
#include "support/Game.h"

#include "shell/Globals.h"
#include "shell/JavaNotices.h"

namespace shopday {

Game::Game(std::uint32_t seed, const std::function<void(Game&)>& beforeLaunch, std::unique_ptr<Graphics> graphics)
    : Stage(seed, nullptr, std::move(graphics)) {
    if (beforeLaunch) beforeLaunch(*this);
    engine().launch(application);
    tick();
}

Game::~Game() {
    // Both outlive this object, so without the reset the next game in the process would start with
    // their old values.
    globals = {};
    deviceProfile = {};
}

void Game::open(Screen screen) {
    heard();
    showScreen(screen);
    tick();
}

void Game::squeeze() { notice::ScaleMyView("89"); }

}  // namespace shopday
