/*
 * Plays whole days through playWholeDay() and checks the order of the screens, their scale and the
 * sounds, and that no loop, error or warning is left. A second day in the same Game shows whether
 * the first one left anything behind that gets in the way.
 */
#include "support/Matchers.h"
#include "support/WholeDay.h"

namespace shopday {
namespace {

void expectAGoodDay(Game& game, float sceneHeight) {
    std::vector<Screen> visited;
    playWholeDay(game, [&](Screen screen) {
        visited.push_back(screen);
        EXPECT_FLOAT_EQ(director().runningScene()->scaleY(), sceneHeight);
        // A picture that cannot be decoded may come to light only when it is drawn.
        director().draw();
    });

    using enum Screen;
    // The list is new for each day, so the second has to bring the same six screens from where the
    // first ended.
    EXPECT_THAT(visited, ElementsAre(Levels, Shopping, Recycling, FruitCutting, Cleaning, Home));
    EXPECT_THAT(game.heard(), IsSupersetOf({"Title.m4a", "Shopping.m4a", "cashregister.m4a", "Burp.m4a",
                                            "Fruit Cutting.m4a", "Star.m4a"}));
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_THAT(game.outside.errors, IsEmpty());
    EXPECT_THAT(game.outside.warnings, IsEmpty());
}

TEST(WholeDay, IsPlayedByTouchesAloneAndThenOnceMore) {
    Game game;
    expectAGoodDay(game, 1);
    expectAGoodDay(game, 1);
}

TEST(WholeDay, IsPlayedUnderABanner) {
    Game game(2);
    game.squeeze();
    expectAGoodDay(game, 0.9f);
}

}  // namespace
}  // namespace shopday
