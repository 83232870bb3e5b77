/*
 * Makes the actions that move, scale, turn, fade, animate or call. Each factory wraps a start
 * function in a Tween; when the action starts on a node, that function reads the node's state and
 * returns the step that update() then calls with the progress. Values that depend on the node are
 * therefore worked out at the start, not when the action is made, and a clone starts afresh from
 * its own node.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// An action told by a function that looks at the node when the action starts, and returns what to do at each step.
class Tween final : public Action {
public:
    using Step = std::function<void(float progress)>;
    using Start = std::function<Step(Node&)>;

    Tween(float duration, Start start) : Action(duration), start_(std::move(start)) {}

    Action* clone() const override { return make<Tween>(duration(), start_); }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // The step may point into start_, so both live in the same Tween, and clone() hands on
        // start_ alone.
        step_ = start_(*target);
    }
    void update(float progress) override { step_(progress); }

private:
    Start start_;
    Step step_;
};

// Each jump is a parabola that is 0 at both ends and reaches `height` in its middle. With two
// jumps, progress 0.25 gives arc 0.5 and so the full height, while progress 1 gives arc 0 and a
// landing. Zero jumps keep arc at 0, which is how moveTo() and moveBy() stay on a straight line.
float liftAt(float progress, float height, int jumps) {
    const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return 4 * height * arc * (1 - arc);
}

// Whatever else moves the node between two steps is kept as a drift on top of the path.
Tween::Step travel(Node& node, Point end, float height, int jumps) {
    const Point start = node.position();
    return [=, &node, last = start, drift = Point{}](float t) mutable {
        // The gap between where the node is and where this step last put it is what others have
        // moved it. On a path from 0 to 10, the step at 0.5 sets 5; if the node is then pushed to
        // 7, drift becomes 2 and the path ends at 12. Two moves on one node add up in this way.
        drift += node.position() - last;
        last = lerp(start, end, t) + Point{0, liftAt(t, height, jumps)} + drift;
        node.setPosition(last);
    };
}

Tween::Step rescale(Node& node, Point end) {
    return [&node, start = Point{node.scaleX(), node.scaleY()}, end](float t) {
        const Point scale = lerp(start, end, t);
        node.setScale(scale.x, scale.y);
    };
}

Tween::Step turn(Node& node, float angle) {
    return [&node, start = node.rotation(), angle](float t) { node.setRotation(start + angle * t); };
}

}  // namespace

Action* moveTo(float duration, Point end) { return jumpTo(duration, end, 0, 0); }

Action* moveBy(float duration, Point offset) { return jumpBy(duration, offset, 0, 0); }

Action* jumpTo(float duration, Point end, float height, int jumps) {
    return make<Tween>(duration, [=](Node& node) { return travel(node, end, height, jumps); });
}

Action* jumpBy(float duration, Point offset, float height, int jumps) {
    return make<Tween>(duration, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); });
}

Action* scaleTo(float duration, float x, float y) {
    return make<Tween>(duration, [=](Node& node) { return rescale(node, {x, y}); });
}

Action* scaleBy(float duration, float x, float y) {
    return make<Tween>(duration, [=](Node& node) { return rescale(node, {node.scaleX() * x, node.scaleY() * y}); });
}

Action* rotateTo(float duration, float angle) {
    return make<Tween>(duration,
                       [=](Node& node) { return turn(node, std::remainder(angle - node.rotation(), 360.0f)); });
}

Action* rotateBy(float duration, float angle) {
    return make<Tween>(duration, [=](Node& node) { return turn(node, angle); });
}

Action* fadeTo(float duration, std::uint8_t opacity) {
    return make<Tween>(duration, [end = static_cast<float>(opacity)](Node& node) {
        return [&node, start = static_cast<float>(node.opacity()), end](float t) {
            // A curve such as backOut() overshoots, which can take the value outside 0 to 255,
            // where the conversion to a byte would be undefined.
            node.setOpacity(static_cast<std::uint8_t>(std::clamp(std::lerp(start, end, t), 0.0f, 255.0f)));
        };
    });
}

Action* animate(const Animation& animation) {
    std::vector<SpriteFrame> frames;
    for (const std::string& picture : animation.pictures)
        frames.push_back(SpriteFrame::whole(textures().load(picture)));
    const auto count = static_cast<float>(frames.size());

    return make<Tween>(count * animation.secondsEach, [frames, count](Node& node) {
        // Each picture is set once, so one that somebody else sets meanwhile stays until the next is due.
        return [&frames, count, sprite = dynamic_cast<Sprite*>(&node), next = std::size_t{0}](float t) mutable {
            constexpr float kRounding = 1e-3f;
            // Picture n is due at t = n / count: with four pictures, t = 0.5 makes 0, 1 and 2 due.
            // The loop catches up after a long frame, and kRounding admits a product that falls
            // just short of a whole number.
            for (; sprite && next < frames.size() && static_cast<float>(next) <= t * count + kRounding; ++next) {
                if (frames[next].texture) sprite->setFrame(frames[next]);
            }
        };
    });
}

Action* delay(float duration) {
    return make<Tween>(duration, [](Node&) { return [](float) {}; });
}

Action* show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* call(std::function<void()> function) {
    return callWithNode([function = std::move(function)](Node*) { function(); });
}

Action* callWithNode(std::function<void(Node*)> function) {
    // With no duration, the action is only its update, which calls the function.
    return make<Tween>(
        0.0f, [function = std::move(function)](Node& node) { return [&function, &node](float) { function(&node); }; });
}

}  // namespace engine
