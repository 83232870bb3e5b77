/*
 * Plays one visit from the opening to the result with the first look, and expects three stars and
 * no logged errors.
 */
#include "market/MarketScene.h"
#include "shell/Globals.h"
#include "support/Matchers.h"
#include "support/ShoppingPlayer.h"

namespace shopday {
namespace {

TEST(Market, CanBePlayedToThreeStars) {
    Game game;
    globals.char_flag = 1;
    game.open(Screen::Shopping);
    finishShopping(game);
    game.wait(3.5s);
    EXPECT_EQ(game.stars(), 3);
    EXPECT_THAT(game.outside.errors, IsEmpty());
}

}  // namespace
}  // namespace shopday
