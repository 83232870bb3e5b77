/*
 * Plays a round by looking for pictures in the running scene and swiping at them. The await
 * functions let frames pass until a target is within reach, and the callers turn the place of that
 * node into a flick.
 */
#include "support/FruitCuttingPlayer.h"

namespace shopday {
namespace {

constexpr auto kLongestWait = 8s;

// Below the in-play buttons, which would take the touch for themselves.
Node* inReach(const std::string& picture) {
    for (Node* node : Game::inSight(picture)) {
        if (node->y() > 250 && node->y() < 450) return node;
    }
    return nullptr;
}

Node* safeFruit() {
    // find prefers a bomb in sight but falls back to a hidden one, and throws if the scene has
    // none.
    const Node* bomb = Game::find("Bomb.png");
    for (const char* picture : {"Orance_Full.png", "painepal_Full.png", "orange3_Full.png", "orange4_Full.png",
                                "orange5_Full.png", "orange6_Full.png"}) {
        Node* fruit = inReach(picture);
        if (fruit && !bomb->boundingBox().contains(fruit->position())) return fruit;
    }
    return nullptr;
}

// Looks again after the wait, which tells only whether its condition held. The result is also null
// when nothing turns up within 8 seconds.
Node* await(Game& game, const std::function<Node*()>& look) {
    game.waitUntil([&] { return look() || Game::seesPanel(); }, kLongestWait);
    return Game::seesPanel() ? nullptr : look();
}

}  // namespace

Node* awaitFruit(Game& game) { return await(game, safeFruit); }

Node* awaitBomb(Game& game) {
    return await(game, [] { return inReach("Bomb.png"); });
}

void flick(Game& game, Point at) {
    game.press(at - Point{100, 0});
    game.move(at);
    game.release(at);
}

void cutFruit(Game& game, int count) {
    for (; count > 0; --count) {
        if (const Node* fruit = awaitFruit(game)) flick(game, game.placeOf(fruit));
    }
}

// Once the panel shows, the remaining steps fall through, because each wait ends at once.
void finishFruitCutting(Game& game) {
    cutFruit(game, 2);
    if (const Node* bomb = awaitBomb(game)) flick(game, game.placeOf(bomb));
    game.waitUntil(Game::seesPanel, kLongestWait);
}

}  // namespace shopday
