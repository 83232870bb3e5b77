/*
 * Keeps the scene tree: it places nodes in their parents' space, holds siblings sorted by z, and
 * passes stage changes and cleanup down to the children. A node added to a parent on stage enters
 * at once; a removed one leaves the stage, is cleaned up and only then is unlinked. Handlers may
 * change the tree meanwhile, so the loops that call into children walk a copy of the list.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Node::~Node() {
    // Other references may keep a child alive after this node, so its raw parent pointer must not
    // be left behind.
    for (const auto& child : children_) child->parent_ = nullptr;
    removeListeners();
}

Transform Node::toParent() const {
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    Transform transform = Transform::of({}, rotation_, scale_);
    // Makes up for what turning and scaling do to the pivot. A 100 by 50 node with anchor (0.5,
    // 0.5), scale 2 and position (0, 0) gets the origin (-100, -50), or (-50, -25) if it ignores
    // its anchor.
    transform.origin = position_ + ((ignoresAnchor_ ? pivot : Point{}) - transform(pivot));
    return transform;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Node* child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZ_);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    assert(!child->parent_ && "a node has one parent");
    child->parent_ = this;
    child->localZ_ = z;
    insert(child);
    if (onStage_) child->onEnter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The caller may be this very node, in one of its handlers.
    ReleasePool::current().keep(this);
    if (onStage_) onExit();
    cleanup();
    // Tested again, since a handler run by onExit() or cleanup() may have removed the node
    // already.
    if (parent_) std::exchange(parent_, nullptr)->extract(this);
}

void Node::setLocalZ(int z) {
    localZ_ = z;
    if (parent_) parent_->insert(parent_->extract(this));
}

void Node::insert(RefPtr<Node> child) {
    const auto place =
        std::ranges::upper_bound(children_, child->localZ_, {}, [](const Node* sibling) { return sibling->localZ_; });
    children_.insert(place, std::move(child));
}

RefPtr<Node> Node::extract(const Node* child) {
    const auto place = std::ranges::find(children_, child, &RefPtr<Node>::get);
    RefPtr<Node> extracted = std::move(*place);
    children_.erase(place);
    return extracted;
}

void Node::setOnStage(bool onStage) {
    onStage_ = onStage;
    for (const auto& listener : listeners_) listener->onStage = onStage;
    for (const auto& child : std::vector(children_)) {
        // Skips a child that an earlier handler removed, or that has already changed over, such as
        // one that went through addChild() after onStage_ was set.
        if (child->parent_ != this || child->onStage_ == onStage) continue;
        onStage ? child->onEnter() : child->onExit();
    }
}

void Node::onEnter() { setOnStage(true); }

void Node::onExit() { setOnStage(false); }

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(children_)) child->cleanup();
}

void Node::run(Action* action) {
    if (!action) return;
    // A running action is left to go on as it is, and a clone runs here instead.
    if (action->isRunning()) action = action->clone();
    // A finished action may still be in the list; without this it would be there twice and advance
    // twice a frame.
    std::erase(actions_, action);
    actions_.emplace_back(action);
    action->startWithTarget(this);
}

void Node::stopAllActions() {
    for (const auto& action : std::exchange(actions_, {})) {
        if (action->target() == this) action->stop();
    }
}

int Node::runningActionCount() const {
    return static_cast<int>(std::ranges::count(actions_, this, [](const Action* action) { return action->target(); }));
}

void Node::schedule(const TimerCall& call, float interval, std::int64_t repeats, float delay) {
    if (std::ranges::any_of(timers_, [&](const Timer* timer) { return timer->isPending(call); })) return;
    timers_.emplace_back(new Timer(call, interval, repeats, delay));
}

void Node::unschedule(const TimerCall& call) {
    for (const auto& timer : timers_) {
        if (timer->isPending(call)) timer->cancel();
    }
}

void Node::unscheduleAll() {
    for (const auto& timer : std::exchange(timers_, {})) timer->cancel();
}

void Node::removeListener(Listener* listener) {
    if (!listener) return;
    // Once out of the list, the listener no longer hears from setOnStage(), so it is switched off
    // here.
    listener->onStage = false;
    std::erase(listeners_, listener);
}

void Node::removeListeners() {
    for (const auto& listener : std::exchange(listeners_, {})) listener->onStage = false;
}

}  // namespace engine
