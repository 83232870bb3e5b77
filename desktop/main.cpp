/*
 * Runs the game in a desktop window. After the options are read, play() sets up the application,
 * the window and the engine in that order, and runFrames() loops until the director has ended.
 * Each round sleeps until a tick is due, passes the window's events to the Messenger, runs the due
 * ticks and draws at most once. The Messenger collects pointer events in a TouchQueue, so that
 * moves are thinned out before the dispatcher gets them. Errors reach main() as std::runtime_error
 * and become a message and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "desktop/FrameClock.h"
#include "desktop/Options.h"
#include "desktop/TouchQueue.h"
#include "engine/app/Engine.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Window.h"
#include "engine/core/Log.h"
#include "engine/java/JniBridge.h"
#include "jni/Entry.h"

namespace desktop {
namespace {

using namespace engine;

constexpr const char* kTitle = "Shop Day";

// Tells the game what happens to its window.
class Messenger {
public:
    explicit Messenger(Application& application) : application_(application) {}

    bool isInBackground() const { return inBackground_; }

    void deliver(const std::vector<WindowEvent>& events) {
        for (const WindowEvent& event : events) std::visit([this](auto what) { handle(what); }, event);
        // Sends the touches that came after the last signal, which would otherwise wait for a
        // later round.
        deliverTouches();
    }

private:
    void handle(const PointerEvent& pointer) {
        const Size window = director().winSize();
        // The place is a fraction of the window: 0.5 across a width of 1024 becomes 512.
        touches_.add(pointer.phase,
                     {pointer.finger, {pointer.place.x * window.width, pointer.place.y * window.height}});
    }

    void handle(WindowSignal signal) {
        // Touches queued before the signal go out first, so the game sees both in the order they
        // happened.
        deliverTouches();
        switch (signal) {
            case WindowSignal::Escape:
                dispatcher().releaseKey(Key::Back);
                break;
            case WindowSignal::Minimised:
                // The exchange lets a repeated signal through only once, so calls to enter the
                // background and the foreground strictly alternate.
                if (!std::exchange(inBackground_, true)) application_.didEnterBackground();
                break;
            case WindowSignal::Restored:
                if (std::exchange(inBackground_, false)) application_.willEnterForeground();
                break;
            case WindowSignal::Quit:
                director().end();
                break;
        }
    }

    void deliverTouches() {
        for (const auto& event : touches_.take()) dispatcher().dispatch(event.phase, event.touches);
    }

    Application& application_;
    TouchQueue touches_;
    bool inBackground_ = false;
};

void runFrames(Engine& engine, Window& window, Application& application) {
    using Clock = FrameClock::Clock;
    // Read once, so a later change of the director's interval does not alter the pace of this
    // loop.
    const std::chrono::duration<double> interval(director().animationInterval());
    FrameClock clock(std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    Messenger messenger(application);

    while (!director().hasEnded()) {
        std::this_thread::sleep_until(clock.nextTick());
        messenger.deliver(window.poll());
        // After a late wake-up several ticks run here before one drawing, so the game keeps its
        // speed while frames are skipped.
        for (int ticks = clock.takeTicks(Clock::now()); ticks > 0; --ticks) engine.tick();
        // Events or ticks may have ended the director during this round, so that is asked again
        // before drawing.
        if (!messenger.isInBackground() && !director().hasEnded()) director().draw();
    }
}

void play(const Options& options) {
    configureLog(options.verbose ? LogLevel::Debug : LogLevel::Warning);
    nativeAppInit(nullptr);
    Application& application = *Application::shared();

    // Declared before the engine and so destroyed after it, since the engine holds graphics that
    // this window made.
    Window window({.title = kTitle,
                   .width = options.width,
                   .height = options.height,
                   .fullscreen = options.fullscreen,
                   .context = application.contextAttributes()});
    Engine engine({.graphics = window.makeGraphics(),
                   .audio = openAudioDevice(),
                   .java = std::make_unique<JniBridge>(),
                   .device = makeDevice(),
                   .assetFolder = options.assetFolder,
                   .writableFolder = options.dataFolder,
                   .seed = std::random_device()()});
    if (const auto icon = files().find("Icon.png")) window.setIcon(*icon);
    director().setView({kTitle, graphics().screenSize()});

    if (!engine.launch(application)) throw std::runtime_error("the game could not start");
    runFrames(engine, window, application);
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    try {
        // Empty options mean that help or the version was printed, which counts as success.
        if (const auto options = desktop::parseOptions(argc, argv)) desktop::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "shopday: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
