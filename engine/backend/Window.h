#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/Application.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Listeners.h"

struct SDL_Window;

namespace engine {

// A finger, or the mouse with its left button down.
struct PointerEvent {
    TouchPhase phase = TouchPhase::Began;
    int finger = 0;
    Point place;  // as shares of the window, from its bottom left corner

    friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

enum class WindowSignal { Escape, Minimised, Restored, Quit };

using WindowEvent = std::variant<PointerEvent, WindowSignal>;

class Window {
public:
    struct Options {
        std::string title;
        int width = 0;
        int height = 0;
        bool fullscreen = false;
        bool vsync = true;
        ContextAttributes context;
    };

    // Both throw std::runtime_error when there is no display to draw on. The graphics must go before the window.
    explicit Window(const Options& options);
    std::unique_ptr<Graphics> makeGraphics();

    void setIcon(const std::string& path);
    // All that has happened since the last call, in order. SIGTERM and SIGINT come as Quit.
    std::vector<WindowEvent> poll();

private:
    std::shared_ptr<void> video_;
    std::shared_ptr<SDL_Window> window_;
    bool vsync_;
    bool mouseDown_ = false;
};

}  // namespace engine
