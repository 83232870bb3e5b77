#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"
#include "engine/input/Dispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionCanvas.h"

namespace engine {

// The window as the game sees it.
struct View {
    std::string name;
    Size frameSize{1024, 768};  // in pixels
    // Once set, the game works in these units, stretched to fill the window both ways.
    std::optional<Size> designSize;
};

enum class SceneChange { Replace, Push, Pop };

// Keeps the stack of scenes and runs the top one. A scene that is handed over waits, and takes the stage at the end
// of the tick, so the code that asked for the change runs to its end in the old scene.
class Director : public Service<Director> {
public:
    // Called whenever a scene starts to wait. `outgoing` is null when no scene runs yet.
    using HandOver = std::function<void(SceneChange, Scene* outgoing, Scene& incoming)>;

    ~Director() { closeScenes(); }

    View* view() { return view_ ? &*view_ : nullptr; }
    void setView(View view) { view_ = std::move(view); }
    Size winSize() const;

    Scene* runningScene() const { return running_; }
    void runWithScene(Scene* first);
    void replaceScene(Scene* scene);
    // The scenes change places as ever, but for `duration` seconds the window shows a transition from the last look
    // of the old one to the running new one, and input reaches nobody. A further scene change cuts it short.
    void replaceScene(Scene* scene, const Transition& transition, float duration);
    bool isInTransition() const { return passage_.has_value(); }
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene() { popTo(stack_.empty() ? 0 : stack_.size() - 1); }
    void popToRootScene();
    void setHandOver(HandOver hook) { handOver_ = std::move(hook); }

    // Closes every scene at the end of the tick; the program then quits.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // While paused, actions and timers stand still; input and scene changes go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Starts the frame clock; until then a tick does nothing.
    void startAnimation() { animating_ = true; }
    float animationInterval() const { return interval_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    // Whether each frame's drawing load goes to the debug log.
    void setDisplayStats(bool display) { displayStats_ = display; }

    // One step of the frame clock, without drawing.
    void tick();
    void draw();
    // What the last draw handed to the graphics.
    const DrawList& lastFrame() const { return drawList_; }
    // What `node` would show if it were alone in a window of `pixels`; the running scene, with its transition.
    std::optional<Image> capture(const Node& node, Size pixels);
    Dispatcher::Audience audience() const;

private:
    struct Passage {
        Transition transition;
        float duration;
        RefPtr<Texture> oldScene;
        RefPtr<Texture> newScene;  // as last drawn; the draw list does not own what it shows
        double elapsed = 0;
    };

    void popTo(std::size_t depth);
    void await(SceneChange change, Scene* scene);
    void takeStage();
    void closeScenes();
    void advancePassage();
    void record(const Node* root, Size pixels);
    void recordPassage(Passage& passage);

    std::optional<View> view_;
    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    RefPtr<Scene> waiting_;
    HandOver handOver_;
    std::optional<Passage> passage_;
    Scheduler scheduler_;
    DrawList drawList_;
    float interval_ = 1.0f / 60;
    bool animating_ = false;
    bool paused_ = false;
    bool ended_ = false;
    bool displayStats_ = false;
};

inline Director& director() { return Director::current(); }

}  // namespace engine
