#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Timer.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Action.h"

namespace engine {

class DrawList;

// A place in the scene tree. It owns its children, its actions, its timers and its listeners; the last three work
// only while the node is on stage, that is, in the running scene.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    ~Node() override;

    // Builds what a subclass holds; see build().
    virtual bool init() { return true; }

    // Place. The position is that of the anchor point, in the parent's space.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    float rotation() const { return rotation_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    // As shares of the size. The node turns and scales about it.
    void setAnchor(Point anchor) { anchor_ = anchor; }
    // When set, the position is that of the bottom left corner before any turning and scaling.
    bool ignoresAnchor() const { return ignoresAnchor_; }
    void setIgnoresAnchor(bool ignores) { ignoresAnchor_ = ignores; }

    Transform toParent() const;
    Transform toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }
    Point toLocal(Point inWorld) const { return toWorld().undo(inWorld); }
    // In the parent's space.
    Rect boundingBox() const { return toParent()(Rect{{}, size_}); }

    // Look.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so is every node above it.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    // The tint, with the opacity as its alpha.
    Color color() const { return color_; }
    // Keeps the opacity.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    std::uint8_t opacity() const { return color_.a; }
    void setOpacity(std::uint8_t opacity) { color_.a = opacity; }
    bool tintsChildren() const { return tintsChildren_; }
    void setTintsChildren(bool tints) { tintsChildren_ = tints; }
    // Adds the node's own triangles, not its children's.
    virtual void draw(DrawList& /*list*/, const Transform& /*toCanvas*/, Color /*tint*/) const {}

    // Tree. Children are kept back to front: by z, then by arrival. Those below z 0 lie behind their parent.
    Node* parent() const { return parent_; }
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    // Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    // Also ends the actions and timers of this node and of all below it.
    void removeFromParent();
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int localZ() const { return localZ_; }
    // The node arrives anew, in front of the siblings that have this z already.
    void setLocalZ(int z);
    // Comes before the order of the tree: a node of higher global z is in front, wherever it hangs.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    // Stage. Overrides pass these on.
    virtual void onEnter();
    virtual void onExit();
    // The node is done with for good, whether or not it ever was on stage.
    virtual void cleanup();

    // Actions run side by side.
    void run(Action* action);
    void stopAllActions();
    int runningActionCount() const;

    // Timers. Asking for a call that is pending changes nothing. Without an interval, the call comes every frame.
    void schedule(const TimerCall& call, float interval = 0) { schedule(call, interval, Timer::kForever, interval); }
    void schedule(const TimerCall& call, float interval, std::int64_t repeats, float delay);
    void scheduleOnce(const TimerCall& call, float delay) { schedule(call, 0, 0, delay); }
    void unschedule(const TimerCall& call);
    void unscheduleAll();
    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*dt*/) {}

    // Holds this node's own actions and timers.
    void setPaused(bool paused) { paused_ = paused; }

    // Gives the node a new listener, whose handlers the caller fills in.
    template <class Kind>
    Kind* listen() {
        auto* listener = make<Kind>();
        listener->onStage = onStage_;
        listeners_.emplace_back(listener);
        return listener;
    }
    void removeListener(Listener* listener);
    void removeListeners();
    const std::vector<RefPtr<Listener>>& listeners() const { return listeners_; }

private:
    friend class Scheduler;

    void insert(RefPtr<Node> child);
    RefPtr<Node> extract(const Node* child);
    void setOnStage(bool onStage);

    Point position_;
    Point scale_{1, 1};
    Point anchor_;
    Size size_;
    float rotation_ = 0;
    float globalZ_ = 0;
    int localZ_ = 0;
    int tag_ = kNoTag;
    Color color_;
    bool ignoresAnchor_ = false;
    bool tintsChildren_ = false;
    bool visible_ = true;
    bool onStage_ = false;
    bool paused_ = false;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Action>> actions_;
    std::vector<RefPtr<Timer>> timers_;
    std::vector<RefPtr<Listener>> listeners_;
};

}  // namespace engine
