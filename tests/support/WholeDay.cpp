/*
 * Plays the game from the home screen through four activities and back by taps, and throws as soon
 * as a step fails. The type of the screen on stage picks the player for an activity and also tells
 * when a tapped button has led to its target. Nothing is remembered between steps, so each one
 * relies on the screen that the step before left on stage.
 */
#include "support/WholeDay.h"

#include <stdexcept>

#include "cleaning/CleanningView.h"
#include "fruit/FruitCutting.h"
#include "market/MarketScene.h"
#include "recycling/RecycleArea.h"
#include "shell/HomeScreen.h"
#include "shell/LevelScreen.h"
#include "support/CleaningPlayer.h"
#include "support/FruitCuttingPlayer.h"
#include "support/RecyclingPlayer.h"
#include "support/ShoppingPlayer.h"

namespace shopday {

Screen screenOnStage() {
    if (Game::screen<HomeScreen>()) return Screen::Home;
    if (Game::screen<LevelScreen>()) return Screen::Levels;
    if (Game::screen<MarketScene>()) return Screen::Shopping;
    if (Game::screen<RecycleArea>()) return Screen::Recycling;
    if (Game::screen<FruitCutting>()) return Screen::FruitCutting;
    if (Game::screen<CleanningView>()) return Screen::Cleaning;
    throw std::runtime_error("no screen is on stage");
}

void finishActivity(Game& game) {
    // Read once, before playing, so at most one of the players below runs. On the home or level
    // screen none does, and the check for the panel decides alone.
    const Screen screen = screenOnStage();
    if (screen == Screen::Shopping) finishShopping(game);
    if (screen == Screen::Recycling) finishRecycling(game);
    if (screen == Screen::FruitCutting) finishFruitCutting(game);
    if (screen == Screen::Cleaning) finishCleaning(game);
    if (!Game::seesPanel()) throw std::runtime_error("the activity cannot be finished");
}

void playWholeDay(Game& game, const std::function<void(Screen)>& onArrival) {
    const auto goBy = [&](const std::string& button, Screen target) {
        if (!Game::sees(button)) throw std::runtime_error(button + " is not in sight");
        game.tap(Game::find(button));
        // The change of screen may take a while, so the target gets up to 3 seconds, or 180
        // frames. The condition throws, instead of giving false, while none of the six screens is
        // on stage.
        if (!game.waitUntil([target] { return screenOnStage() == target; }, 3s)) {
            throw std::runtime_error(button + " does not lead where it should");
        }
        if (onArrival) onArrival(target);
    };
    const auto finishAndGoBy = [&](const std::string& button, Screen target) {
        finishActivity(game);
        game.wait(4s);  // for the stars
        goBy(button, target);
    };

    game.wait(3.1s);  // until Play answers
    goBy("play.png", Screen::Levels);
    goBy("Level4_shoppping.png", Screen::Shopping);
    finishAndGoBy("labelcomp_next.png", Screen::Recycling);
    finishAndGoBy("labelcomp_next.png", Screen::FruitCutting);
    finishAndGoBy("labelcomp_next.png", Screen::Cleaning);
    finishAndGoBy("labelcomp_home.png", Screen::Home);
}

}  // namespace shopday
