/*
 * Brings the game to known points for the benchmarks and turns what it draws into plain data.
 * WindowedGame opens a window and builds a game on that window's graphics. The goTo functions then
 * steer a game through its controls, with waits that let its time pass. bareSceneOf walks a drawn
 * frame batch by batch, keeping the order, and replaces texture pointers with indices into a list
 * of pictures.
 */
#include "Scenes.h"

#include <map>

#include "shell/GameApplication.h"
#include "support/ShoppingPlayer.h"
#include "support/WholeDay.h"

namespace bench {

using namespace shopday;

BareScene bareSceneOf(const DrawList& frame) {
    BareScene scene;
    std::map<const Texture*, int> pictures;
    for (const DrawList::Batch& batch : frame.batches()) {
        const Texture* texture = batch.material.texture;
        // Stays -1 for a batch that has no texture.
        int picture = -1;
        if (texture) {
            // The index offered is the length of the list before the picture is added, and a
            // texture met again keeps its first one: textures A, B, A give 0, 1, 0.
            const auto [entry, isNew] = pictures.try_emplace(texture, static_cast<int>(scene.pictures.size()));
            if (isNew) {
                // A texture without a name or a file still gets an entry, with an empty path and
                // its size, because the indices must stay in step with the list.
                const auto path = texture->name().empty() ? std::nullopt : files().find(texture->name());
                scene.pictures.push_back({path.value_or(""), static_cast<int>(texture->size().width),
                                          static_cast<int>(texture->size().height)});
            }
            picture = entry->second;
        }
        std::vector<BareVertex> copied;
        for (const Vertex& vertex : frame.vertices(batch)) {
            const auto [x, y] = vertex.position;
            copied.push_back(
                {x, y, vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a, vertex.uv.x, vertex.uv.y});
        }
        scene.batches.push_back({picture, batch.material.blend == Blend::Additive, std::move(copied)});
    }
    return scene;
}

namespace {}  // namespace

WindowedGame::WindowedGame(std::uint32_t seed)
    : window_(withRetries([] {
          return std::make_unique<Window>(Window::Options{.title = "game",
                                                          .width = 1024,
                                                          .height = 768,
                                                          .vsync = false,
                                                          .context = GameApplication().contextAttributes()});
      })) {
    // Built in the body because the graphics come from the window, which has to be open by then.
    game_.emplace(seed, nullptr, window_->makeGraphics());
}

void goToAisle(Game& game) {
    game.open(Screen::Shopping);
    shopper::closeCard(game);
    // The knob stays pushed through the first wait of 1.5 s; the half second after the release
    // passes with no finger down.
    shopper::pushKnob(game, {40, 0});
    game.wait(1.5s);
    game.release(shopper::knob());
    game.wait(0.5s);
}

void goToCelebration(Game& game) {
    // Opens the screen only when another one is showing, so that shopping already under way is
    // finished and not begun again.
    if (screenOnStage() != Screen::Shopping) game.open(Screen::Shopping);
    finishShopping(game);
    game.wait(1s);
}

}  // namespace bench
