#pragma once

#include <memory>
#include <optional>

#include "BareWindow.h"
#include "engine/backend/Window.h"
#include "support/Game.h"

namespace bench {

// Draws through the window's graphics, and keeps the last frame shown until the next one.
class RecordingGraphics final : public engine::Graphics {
public:
    explicit RecordingGraphics(std::unique_ptr<engine::Graphics> inner) : inner_(std::move(inner)) {}

    // The pictures and triangles of the last frame, as plain SDL is to be given them.
    BareScene lastFrame() const;

    std::optional<engine::Image> loadImage(const std::string& path) const override { return inner_->loadImage(path); }
    bool saveImage(const engine::Image& image, const std::string& path) const override {
        return inner_->saveImage(image, path);
    }
    std::optional<engine::Image> drawText(const std::string& text, const engine::TextStyle& style) override {
        return inner_->drawText(text, style);
    }
    std::optional<std::string> findSystemFont(const std::string& family) const override {
        return inner_->findSystemFont(family);
    }
    engine::RefPtr<engine::Texture> makeTexture(const engine::Image& image, const std::string& name) override {
        return inner_->makeTexture(image, name);
    }
    engine::Size screenSize() const override { return inner_->screenSize(); }
    void present(const engine::DrawList& list) override {
        last_ = list;
        inner_->present(list);
    }
    engine::RefPtr<engine::Texture> paintTexture(const engine::DrawList& list) override {
        return inner_->paintTexture(list);
    }
    std::optional<engine::Image> capture(const engine::DrawList& list) override { return inner_->capture(list); }

private:
    std::unique_ptr<engine::Graphics> inner_;
    engine::DrawList last_;
};

// The game in a 1024 x 768 window of the display, on the Stage's hand-stepped clock, without vsync.
class WindowedGame {
public:
    explicit WindowedGame(std::uint32_t seed = 1);

    shopday::Game& operator*() { return *game_; }
    shopday::Game* operator->() { return &*game_; }
    const RecordingGraphics& graphics() const { return *graphics_; }

private:
    std::unique_ptr<engine::Window> window_;  // outlives the game, whose engine owns the graphics
    RecordingGraphics* graphics_ = nullptr;
    std::optional<shopday::Game> game_;
};

// In the aisle, with the trolley driven some way along it and the finger off the joystick.
void goToAisle(shopday::Game& game);
// The shopping finished, and the level-complete panel a second into its show.
void goToCelebration(shopday::Game& game);

}  // namespace bench
