#include "support/RecyclingPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Format.h"

namespace shopday {
namespace {

struct Waste {
    const Node* piece;
    const Node* zone;
};

std::vector<Waste> wasteInSight() {
    // The zones are drawn in the order of their bins.
    const std::vector<Node*> zones = Game::findAll("Icon.png");
    std::vector<Waste> waste;
    std::size_t bin = 0;
    for (const char* kind : {"Bottle", "Paper", "fruits"}) {
        for (int number = 1; number <= 3; ++number) {
            for (const Node* piece : Game::inSight(format("%s_%d.png", kind, number))) {
                waste.push_back({piece, zones.at(bin)});
            }
        }
        ++bin;
    }
    return waste;
}

bool isOnButton(Point point) {
    const auto covers = [point](const Node* button) {
        return Rect{{}, button->size()}.contains(button->toLocal(point));
    };
    return std::ranges::any_of(Game::inSight("menu.png"), covers) ||
           std::ranges::any_of(Game::inSight("next.png"), covers);
}

// A piece that lost its finger lies where it was left, which may be partly under a button.
Point gripOn(const Node* piece) {
    const Size size = piece->size();
    for (const float across : {0.5f, 0.01f, 0.99f}) {
        for (const float up : {0.5f, 0.01f, 0.99f}) {
            const Point grip = piece->toWorld()(Point{across * size.width, up * size.height});
            if (!isOnButton(grip)) return grip;
        }
    }
    ADD_FAILURE() << Game::nameOf(piece) << " is out of reach";
    return Game::placeOf(piece);
}

// Of pieces that lie on one another, the one that comes along need not be the one aimed at.
void sortOne(Game& game, const std::vector<Waste>& waste) {
    constexpr Point kInTheAir{512, 700};
    game.press(gripOn(waste.front().piece));
    game.move(kInTheAir);
    const Waste held = std::ranges::min(
        waste, {}, [&](const Waste& candidate) { return distance(Game::placeOf(candidate.piece), kInTheAir); });
    game.tick();
    game.move(Game::placeOf(held.zone));
    game.release(Game::placeOf(held.zone));
    game.wait(0.4s);
}

}  // namespace

void finishRecycling(Game& game) {
    game.wait(1s);
    for (int turn = 0; turn < 9; ++turn) {
        if (const std::vector<Waste> waste = wasteInSight(); !waste.empty()) sortOne(game, waste);
    }
    EXPECT_TRUE(game.waitUntil(Game::seesPanel, 2s)) << "the waste is not sorted";
}

}  // namespace shopday
