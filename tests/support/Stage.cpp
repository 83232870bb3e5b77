/*
 * Runs the engine without a real window, loudspeaker or Java side, and lets a test act as the
 * player. The devices handed to the engine write what they are asked for into the shared `outside`
 * record, from which tests read it and where they prepare answers. Time passes only through tick,
 * on which the waits and drags are built. Touches go straight to the dispatcher in window
 * coordinates. Nodes are found by the name of their picture, text or particles in the running
 * scene, and frames can be inspected as a list of drawn pictures or as pixels.
 */
#include "support/Stage.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "engine/backend/Backend.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace engine {

// The test library finds these printers by the namespace of the argument's type, so they have to
// be in `engine`.
void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }
// The plus signs turn the channels into ints, which print as numbers and not as characters.
void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine

namespace shopday {
namespace {

constexpr Size kWindow{1024, 768};

// Makes no sound and never ends one by itself: an effect counts as active until it is stopped or
// its entry is taken out of the record.
class RecordingAudio final : public AudioDevice {
public:
    explicit RecordingAudio(Outside& outside) : outside_(outside) {}

    bool play(EffectId id, const std::string& path, bool loop, float /*volume*/) override {
        const std::string name = std::filesystem::path(path).filename();
        outside_.heard.push_back(name);
        outside_.sounding[id] = name;
        if (loop) outside_.looping[id] = name;
        return true;
    }
    void stop(EffectId id) override {
        outside_.sounding.erase(id);
        outside_.looping.erase(id);
        outside_.paused.erase(id);
    }
    void setPaused(EffectId id, bool paused) override {
        if (!paused) {
            // A pause for an effect that is not sounding is ignored, whereas resuming is accepted
            // for any id.
            outside_.paused.erase(id);
        } else if (outside_.sounding.contains(id)) {
            outside_.paused.insert(id);
        }
    }
    bool isActive(EffectId id) const override { return outside_.sounding.contains(id); }

private:
    Outside& outside_;
};

class RecordingJava final : public JavaBridge {
public:
    explicit RecordingJava(Outside& outside) : outside_(outside) {}

    std::optional<int> call(const JavaCall& call) override {
        std::ostringstream text;
        const char* comma = "";
        for (const auto& argument : call.arguments) {
            // The exchange yields an empty text the first time and a comma from then on, so the
            // arguments 1 and 2 of `f` are recorded as "f(1, 2)".
            std::visit([&](const auto& value) { text << std::exchange(comma, ", ") << value; }, argument);
        }
        outside_.javaCalls.push_back(call.method + '(' + text.str() + ')');
        // Gives the answer that a test has prepared for the method, or else 0, which is then
        // stored as its answer.
        return outside_.javaAnswers.try_emplace(call.method, 0).first->second;
    }

private:
    Outside& outside_;
};

class RecordingDevice final : public Device {
public:
    explicit RecordingDevice(Outside& outside) : outside_(outside) {}

    std::string languageCode() const override { return outside_.languageCode; }
    void showMessageBox(const std::string& text, const std::string& /*title*/) override {
        outside_.messageBoxes.push_back(text);
    }

private:
    Outside& outside_;
};

// Goes depth first, with a node before its children, so the matches come in the order of the tree.
// find relies on this when it takes the last one.
void collect(Node* node, const std::string& name, std::vector<Node*>& found) {
    if (Stage::nameOf(node) == name) found.push_back(node);
    for (const auto& child : node->children()) collect(child, name, found);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "shopday-XXXXXX";
    // mkdtemp replaces the X characters within the string itself, so afterwards `pattern` is the
    // path of the new folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

// A display server may still be taking its files away as the folder goes: what is left then is tried once more.
TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure as -1 instead of throwing, which would end
    // the program in a destructor.
    std::error_code error;
    if (std::filesystem::remove_all(path_, error) == static_cast<std::uintmax_t>(-1))
        std::filesystem::remove_all(path_, error);
}

void TemporaryFolder::write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
}

Stage::Stage(std::uint32_t seed, std::unique_ptr<JavaBridge> bridge, std::unique_ptr<Graphics> graphics) {
    // Set before the engine exists, so that the lines of its start are caught too. Levels other
    // than Debug and Warning count as errors.
    configureLog(LogLevel::Debug, [this](LogLevel level, const std::string& line) {
        (level == LogLevel::Debug     ? outside.log
         : level == LogLevel::Warning ? outside.warnings
                                      : outside.errors)
            .push_back(line);
    });
    engine_.emplace(Platform{.graphics = graphics ? std::move(graphics) : makeOffscreenGraphics(kWindow),
                             .audio = std::make_unique<RecordingAudio>(outside),
                             .java = bridge ? std::move(bridge) : std::make_unique<RecordingJava>(outside),
                             .device = std::make_unique<RecordingDevice>(outside),
                             .writableFolder = folder.path(),
                             .seed = seed});
    files().setSearchPaths({folder.path(), SHOPDAY_ASSETS});
}

Stage::~Stage() {
    // The engine goes first, while its log lines can still be recorded. Then the log lets go of
    // the function that points to this stage.
    engine_.reset();
    configureLog(LogLevel::Warning);
}

// Null stands for a new, empty scene. The tick lets the director make the change before the
// running scene is returned.
Scene* Stage::show(Scene* scene) {
    director().replaceScene(scene ? scene : make<Scene>());
    tick();
    return director().runningScene();
}

void Stage::tick(int frames) {
    for (; frames > 0; --frames) {
        engine_->tick();
        if (afterTick) afterTick();
    }
}

bool Stage::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before each frame, so no time passes if it holds already, and once
    // more after the last one.
    for (int frames = framesIn(limit); frames > 0 && !condition(); --frames) tick();
    return condition();
}

void Stage::touch(TouchPhase phase, Point at, int finger) {
    const Touch touch{finger, at};
    dispatcher().dispatch(phase, {&touch, 1});
}

// With no moves there is just a press and a release within one frame, then a tick.
void Stage::tap(Point at) { drag(at, at, 0); }

void Stage::backKey() {
    dispatcher().releaseKey(Key::Back);
    tick();
}

void Stage::drag(Point from, Point to, int moves) {
    press(from);
    for (int step = 1; step <= moves; ++step) {
        tick();
        // Four moves from x = 0 to 100 go to 25, 50, 75 and 100, with a frame before each.
        move(lerp(from, to, static_cast<float>(step) / static_cast<float>(moves)));
    }
    release(to);
    tick();
}

Point Stage::placeOf(const Node* node) { return node->toWorld()(node->size().middle()); }

// Any overlap with the window is enough. A node hidden behind another one still counts as in
// sight.
bool Stage::isInSight(const Node* node) {
    const Transform toWorld = node->toWorld();
    return node->isShown() && node->opacity() > 0 && !toWorld.isFlat() &&
           toWorld(Rect{{}, node->size()}).intersects({{}, director().winSize()});
}

// A node of any other kind, or one without a picture, has an empty name.
std::string Stage::nameOf(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label->text();
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(node)) return particles->name();
    const Texture* picture = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) picture = sprite->frame().texture;
    if (const auto* item = dynamic_cast<const MenuItemImage*>(node)) picture = item->picture();
    return picture ? picture->name() : "";
}

std::vector<Node*> Stage::findAll(const std::string& name) {
    std::vector<Node*> found;
    if (Scene* scene = director().runningScene()) collect(scene, name, found);
    return found;
}

std::vector<Node*> Stage::inSight(const std::string& name) {
    std::vector<Node*> found = findAll(name);
    std::erase_if(found, std::not_fn(isInSight));
    return found;
}

// Prefers the last match in sight, then the last of all, and throws rather than return null.
// Callers can use the result unchecked, but must test with sees or findAll when the node may be
// missing.
Node* Stage::find(const std::string& name) {
    if (const auto seen = inSight(name); !seen.empty()) return seen.back();
    if (const auto all = findAll(name); !all.empty()) return all.back();
    throw std::runtime_error("the scene has no " + name);
}

std::vector<std::string> Stage::loops() const {
    std::vector<std::string> names;
    for (const auto& loop : outside.looping) names.push_back(loop.second);
    return names;
}

std::vector<DrawnPicture> Stage::drawFrame() {
    director().draw();
    const DrawList& frame = director().lastFrame();
    // From the canvas, which counts from the top, to the window.
    const auto inWindow = [height = frame.canvas().height](Vertex vertex) {
        vertex.position.y = height - vertex.position.y;
        return vertex;
    };
    std::vector<DrawnPicture> pictures;
    for (const DrawList::Batch& batch : frame.batches()) {
        const Texture* texture = batch.material.texture;
        const std::span<const Vertex> vertices = frame.vertices(batch);
        // Two triangles to a picture: its corners a, b, c, then a, c, d.
        for (std::size_t first = 0; first + 6 <= vertices.size(); first += 6) {
            // Vertices 3 and 4 repeat the corners a and c, so d is vertex 5.
            pictures.push_back({texture ? texture->name() : "",
                                {inWindow(vertices[first]), inWindow(vertices[first + 1]),
                                 inWindow(vertices[first + 2]), inWindow(vertices[first + 5])}});
        }
    }
    return pictures;
}

Point DrawnPicture::centre() const {
    Point sum;
    for (const Vertex& corner : corners) sum = sum + corner.position;
    return sum * 0.25f;
}

// The angle of the edge from the first corner to the second, in degrees and clockwise. The
// window's y grows upwards, hence the minus: an edge pointing straight down, (0, -1), gives 90.
float DrawnPicture::turn() const {
    const Point top = corners[1].position - corners[0].position;
    return std::atan2(-top.y, top.x) * 180 / std::numbers::pi_v<float>;
}

Image Stage::screenshot() { return director().capture(*director().runningScene(), director().winSize()).value(); }

Color pixelAt(const Image& screenshot, Point point) {
    // Rows of the image count from the top and points from the bottom: at a height of 768, y = 0
    // is row 767. The x must be less than the width, or the pixel comes from another row.
    const int row = screenshot.height - 1 - static_cast<int>(point.y);
    return screenshot.pixels.at(row * screenshot.width + static_cast<int>(point.x));
}

}  // namespace shopday
