#include "support/CleaningPlayer.h"

#include <gtest/gtest.h>

namespace shopday {
namespace {

// Clear of the litter and the buttons.
constexpr Point kBareWall{800, 500};

void binLitter(Game& game) {
    for (const char* litter :
         {"Flor_watermalen.png", "Flor_paper.png", "Flor_Leav.png", "flor_Banana.png", "Flor_Apple.png"}) {
        if (Game::sees(litter)) game.drag(Game::find(litter), Game::find("DustBin.png"));
    }
}

// Dirt that has faded from sight still takes a move to count, so this rubs for as long as fresh dirt would need.
void rubOut(Game& game, const char* button, const char* dirt, int moves) {
    const Point spot = Game::placeOf(Game::find(dirt));
    if (!Rect{{}, designSize}.contains(spot)) return;
    game.tap(Game::find(button));
    game.press(kBareWall);
    for (int move = 0; move < moves && !Game::seesPanel(); ++move) {
        game.tick();
        game.move(spot + Point{move % 2 == 0 ? 10.0f : -10.0f, 0});
    }
    game.release(spot);
}

}  // namespace

void finishCleaning(Game& game) {
    if (Game::seesPanel()) return;
    // Lets go of whatever a cancelled touch still holds.
    game.tap(kBareWall);
    game.wait(1s);
    binLitter(game);
    rubOut(game, "Botton_Vacuum-Cleaner.png", "Flor_Dust_2.png", 246);
    rubOut(game, "Button_Roller.png", "Wall_Creck.png", 246);
    rubOut(game, "Button_Spanch.png", "Wall_Color.png", 86);
    rubOut(game, "Button_Water_Cleaner.png", "Flor_water.png", 86);
    EXPECT_TRUE(game.waitUntil(Game::seesPanel, 2s)) << "the room is not clean";
}

}  // namespace shopday
