/*
 * Opens an SDL window and turns SDL's event queue into the engine's own pointer events and
 * signals. The constructor starts video and creates the window; makeGraphics() later puts a
 * renderer on it, with the vsync choice kept from the options. poll() empties the queue: mouse and
 * touch both come out as shares of the window with y pointing up, and other events pass through
 * signalOf(). The left button's state outlives a poll, since it decides whether motion counts as a
 * drag.
 */
#include "engine/backend/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/backend/Sdl.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Cannot clash with a real finger, as fromFinger() masks its ids to be zero or more.
constexpr int kMouseFinger = -1;

// Call it straight after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void fail(const char* what) { throw std::runtime_error(format("%s: %s", what, SDL_GetError())); }

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool hasFallenBackOnNoDisplay() {
    // Video must already be running: without it SDL gives a null name, which a string_view cannot
    // take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through the hint or its environment variable was asked for, so running unseen
    // is then accepted.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// A dragging mouse can leave the window. A finger cannot, so what waits outside the frame is out of reach.
PointerEvent fromMouse(SDL_Window* window, TouchPhase phase, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // In an 800 by 600 window the mouse at (200, 150) gives (0.25, 0.75), and an x of -40 is held
    // at 0.
    const auto share = [](int part, int whole) { return std::clamp(static_cast<float>(part) / whole, 0.0f, 1.0f); };
    return {phase, kMouseFinger, {share(x, width), 1 - share(y, height)}};
}

PointerEvent fromFinger(const SDL_TouchFingerEvent& event) {
    const TouchPhase phase = event.type == SDL_FINGERDOWN     ? TouchPhase::Began
                             : event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                              : TouchPhase::Ended;
    // SDL already reports fingers as shares from the top left, so only y needs turning over. The
    // 64-bit id is cut to the 31 bits that fit a non-negative int.
    return {phase, static_cast<int>(event.fingerId & SDL_MAX_SINT32), {event.x, 1 - event.y}};
}

std::optional<WindowSignal> signalOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowSignal::Quit;
    // Taken on release, because a held key repeats its key-down events.
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) return WindowSignal::Escape;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowSignal::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
        // Maximising also reports Restored, so that signal can arrive with no Minimised before it.
        case SDL_WINDOWEVENT_MAXIMIZED:
            return WindowSignal::Restored;
        default:
            return std::nullopt;
    }
}

}  // namespace

Window::Window(const Options& options) : vsync_(options.vsync) {
    // A finger is not to come a second time as the mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    video_ = startSdl(SDL_INIT_VIDEO);
    if (!video_) fail("there is no display");
    if (hasFallenBackOnNoDisplay()) throw std::runtime_error("there is no display");

    // SDL reads these when it creates a GL context, so they must be set before makeGraphics()
    // creates the renderer.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, options.context.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, options.context.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, options.context.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, options.context.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.context.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.context.stencil);

    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) fail("cannot open a window");
    // Declared after video_, so the window is destroyed before the video share is let go.
    window_.reset(window, SDL_DestroyWindow);
    SDL_StopTextInput();
}

std::unique_ptr<Graphics> Window::makeGraphics() {
    SDL_Renderer* renderer = SDL_CreateRenderer(window_.get(), -1, vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) fail("cannot draw in the window");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    logDebug("renderer %s", info.name);
    return makeSdlGraphics({renderer, SDL_DestroyRenderer});
}

void Window::setIcon(const std::string& path) {
    // An image that fails to load leaves the icon as it was. SDL copies the pixels, so the surface
    // may go at once.
    if (const Surface icon{IMG_Load(path.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
}

std::vector<WindowEvent> Window::poll() {
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                // Set before the event is built, as the phase is read from it.
                mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
                events.emplace_back(fromMouse(window_.get(), mouseDown_ ? TouchPhase::Began : TouchPhase::Ended,
                                              event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Motion with the button up is mere hovering and yields nothing.
                if (!mouseDown_) break;
                events.emplace_back(fromMouse(window_.get(), TouchPhase::Moved, event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // A touchpad reports fingers too, but they only steer the mouse.
                if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
                events.emplace_back(fromFinger(event.tfinger));
                break;
            default:
                if (const auto signal = signalOf(event)) events.emplace_back(*signal);
        }
    }
    return events;
}

}  // namespace engine
