#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"

namespace engine {

void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace engine

namespace shopday {

using namespace engine;
using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// A folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

// All that the engine has sent out into the world, and what that world answers.
struct Outside {
    std::vector<std::string> heard;            // every sound started, in order
    std::map<EffectId, std::string> sounding;  // started and not stopped; here no sound ends by itself
    std::map<EffectId, std::string> looping;
    std::set<EffectId> paused;  // of those sounding
    std::vector<std::string> log;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    std::vector<std::string> messageBoxes;
    std::vector<std::string> javaCalls;                     // as in "call_multilang(13)"
    std::map<std::string, std::optional<int>> javaAnswers;  // by method; 0 for any other
    std::string languageCode = "en";
};

// One picture of a frame as it is drawn.
struct DrawnPicture {
    std::string name;  // empty for plain colour
    // Where the picture's top left, top right, bottom right and bottom left corners went in the window, and which
    // point of the picture each shows.
    std::array<Vertex, 4> corners;

    Point centre() const;
    // Clockwise, in degrees.
    float turn() const;
    bool isMirrored() const { return corners[0].uv.x > corners[1].uv.x; }
};

// An engine without a window or a sound card, on a hand-stepped clock, with seeded dice and the real assets.
// Points are where a finger would be in the window. Input takes no time unless it says so.
class Stage {
public:
    // Without a `bridge` of its own, calls to Java are only noted in `outside`; without `graphics`, it draws in memory.
    explicit Stage(std::uint32_t seed = 1, std::unique_ptr<JavaBridge> bridge = nullptr,
                   std::unique_ptr<Graphics> graphics = nullptr);
    ~Stage();

    Outside outside;
    // The writable folder. Files put here are also found as assets, ahead of the real ones.
    const TemporaryFolder folder;

    Engine& engine() { return *engine_; }

    // Puts a new scene on stage and returns it.
    Scene* show(Scene* scene = nullptr);

    // For a test that watches every frame.
    std::function<void()> afterTick;

    void tick(int frames = 1);
    void wait(Seconds time) { tick(framesIn(time)); }
    // Ticks until `condition` holds, and tells whether it did before `limit` was up.
    bool waitUntil(const std::function<bool()>& condition, Seconds limit);

    void press(Point at, int finger = 0) { touch(TouchPhase::Began, at, finger); }
    void move(Point to, int finger = 0) { touch(TouchPhase::Moved, to, finger); }
    void release(Point at, int finger = 0) { touch(TouchPhase::Ended, at, finger); }
    void cancel(int finger = 0) { touch(TouchPhase::Cancelled, {}, finger); }
    // Each of these is followed by one frame.
    void tap(Point at);
    void tap(const Node* node) { tap(placeOf(node)); }
    void backKey();
    // One move a frame, in a straight line.
    void drag(Point from, Point to, int moves = 5);
    void drag(const Node* from, const Node* to) { drag(placeOf(from), placeOf(to)); }

    // The middle of a node, in the window.
    static Point placeOf(const Node* node);
    // Whether a child could see it: visible, not transparent, not squashed flat, and at least partly in the window.
    static bool isInSight(const Node* node);
    // The picture of a sprite or a button, the plist of a particle system, the text of a label.
    static std::string nameOf(const Node* node);

    // The running scene's nodes of that name, parents first, siblings back to front; and those of them in sight.
    static std::vector<Node*> findAll(const std::string& name);
    static std::vector<Node*> inSight(const std::string& name);
    // The last of them in sight, or else the last of them. Throws when there is none.
    static Node* find(const std::string& name);
    static bool sees(const std::string& name) { return !inSight(name).empty(); }

    // The layer of the running scene, if it is a T.
    template <class T>
    static T* screen() {
        const Scene* scene = director().runningScene();
        return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children().front().get()) : nullptr;
    }

    // The sounds started since the last call.
    std::vector<std::string> heard() { return std::exchange(outside.heard, {}); }
    std::vector<std::string> loops() const;
    static Image screenshot();
    // The running scene's pictures, back to front, as the next frame draws them.
    static std::vector<DrawnPicture> drawFrame();

private:
    static int framesIn(Seconds time) { return static_cast<int>(std::lround(time.count() * 60)); }
    static void touch(TouchPhase phase, Point at, int finger);

    std::optional<Engine> engine_;
};

// The pixel of a screenshot that shows a point of the window.
Color pixelAt(const Image& screenshot, Point point);

}  // namespace shopday
