#pragma once

namespace engine {

// Bits per pixel that the application asks of the GL surface.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

// What the platform tells the game of its life. The one that was made last is the shared application.
class Application {
public:
    Application() { shared_ = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (shared_ == this) shared_ = nullptr;
    }

    static Application* shared() { return shared_; }

    // Asked before the window exists. The other three need a living Engine.
    virtual ContextAttributes contextAttributes() const { return {}; }
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

private:
    static inline Application* shared_ = nullptr;
};

}  // namespace engine
