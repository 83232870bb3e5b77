/*
 * Keeps the stack of scenes, steps the clock and records what is shown. A scene change alters
 * stack_ at once but only notes the newcomer in waiting_; takeStage, at the end of a tick, makes
 * it the running scene. In between, running_ may no longer be on the stack, so its cleanup is left
 * to takeStage, after its onExit. Drawing and capturing both record into drawList_, where a
 * transition takes the place of the scene it shows.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Traversal.h"

namespace engine {

Size Director::winSize() const {
    return view_ ? view_->designSize.value_or(view_->frameSize) : graphics().screenSize();
}

void Director::runWithScene(Scene* first) {
    pushScene(first);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == waiting_) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    const RefPtr<Scene> replaced = std::exchange(stack_.back(), scene);
    // Any other scene is cleaned up here, since takeStage looks only at the one that was running.
    if (replaced != running_) replaced->cleanup();
    await(SceneChange::Replace, scene);
}

void Director::replaceScene(Scene* scene, const Transition& transition, float duration) {
    // Tested here as well, or the passage below would be set for a change that the plain
    // replaceScene turns down.
    if (!scene || scene == waiting_) return;
    RefPtr<Texture> lastLook;
    if (running_ && transition && duration > 0) {
        // Taken first, because the hand-over may change how the old scene looks.
        record(running_, graphics().screenSize());
        lastLook = graphics().paintTexture(drawList_);
    }
    replaceScene(scene);
    // Set after the change, because await resets the passage.
    if (lastLook) passage_ = Passage{transition, duration, lastLook};
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    stack_.emplace_back(scene);
    await(SceneChange::Push, scene);
}

void Director::popToRootScene() {
    if (stack_.size() > 1) popTo(1);
}

// Leaves the lowest `depth` scenes: with three on the stack and a depth of 1, the upper two go.
void Director::popTo(std::size_t depth) {
    for (; stack_.size() > depth; stack_.pop_back()) {
        if (stack_.back() != running_) stack_.back()->cleanup();
    }
    if (stack_.empty()) {
        end();
    } else {
        await(SceneChange::Pop, stack_.back());
    }
}

void Director::await(SceneChange change, Scene* scene) {
    waiting_ = scene;
    passage_.reset();
    if (handOver_) handOver_(change, running_, *scene);
}

void Director::takeStage() {
    // The inner exchange empties waiting_ first, so a change asked for in onExit or onEnter waits
    // for a later tick. The reference keeps the old scene alive through its exit.
    const RefPtr<Scene> outgoing = std::exchange(running_, std::exchange(waiting_, nullptr));
    if (outgoing) {
        outgoing->onExit();
        // A scene that was pushed over is still on the stack; it exits without cleanup and can
        // enter again.
        if (std::ranges::find(stack_, outgoing) == stack_.end()) outgoing->cleanup();
    }
    if (running_) running_->onEnter();
}

// With the stack empty and nothing waiting, takeStage exits the running scene, cleans it up and
// puts none in its place.
void Director::closeScenes() {
    popTo(0);
    waiting_ = nullptr;
    passage_.reset();
    takeStage();
}

void Director::advancePassage() {
    // The transition's time stands still until the new scene has taken the stage.
    if (!passage_ || waiting_) return;
    passage_->elapsed += interval_;
    if (passage_->elapsed >= passage_->duration - kClockTolerance) passage_.reset();
}

void Director::tick() {
    advancePassage();
    // A scene that has been told to leave starts nothing more.
    if (animating_ && running_ && !waiting_ && !paused_) scheduler_.advance(*running_, interval_);
    if (ended_) {
        closeScenes();
    } else if (animating_ && waiting_) {
        takeStage();
    }
}

void Director::record(const Node* root, Size pixels) {
    drawList_.reset(pixels);
    const Size window = winSize();
    // Scenes count upwards and the canvas downwards, hence the minus. With a window of 1024 by 768
    // on 2048 by 1536 pixels the stretch is 2 and -2, so height 0 lands on row 1536 and height 768
    // on row 0.
    const Point stretch{pixels.width / window.width, -pixels.height / window.height};
    if (root) drawTree(*root, drawList_, Transform::of({0, pixels.height}, 0, stretch));
    if (passage_ && root == running_) recordPassage(*passage_);
}

// Turns the recorded scene into a picture, and records the transition in its place.
void Director::recordPassage(Passage& passage) {
    passage.newScene = graphics().paintTexture(drawList_);
    // Without a texture the list still holds the plain scene, which is then shown without the
    // transition.
    if (!passage.newScene) return;
    drawList_.reset(drawList_.canvas());
    TransitionCanvas canvas(drawList_, *passage.oldScene, *passage.newScene);
    passage.transition(canvas, static_cast<float>(passage.elapsed / passage.duration));
}

void Director::draw() {
    record(running_, graphics().screenSize());
    if (displayStats_) logDebug("frame of %zu batches", drawList_.batches().size());
    graphics().present(drawList_);
}

std::optional<Image> Director::capture(const Node& node, Size pixels) {
    record(&node, pixels);
    return graphics().capture(drawList_);
}

Dispatcher::Audience Director::audience() const {
    return running_ && !passage_ ? audienceOf(*running_) : Dispatcher::Audience{};
}

}  // namespace engine
