#include "engine/scene/MotionStreak.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

MotionStreak::MotionStreak(float fadeTime, float minSegment, float width, Color color, const std::string& picture)
    : fadeTime_(fadeTime), minSegment_(minSegment), width_(width), texture_(textures().load(picture)) {
    setColor(color);
    scheduleUpdate();
}

void MotionStreak::moveHeadTo(Point point) {
    if (knots_.empty() || distance(knots_.back().point, point) >= minSegment_) knots_.push_back({point, color()});
}

void MotionStreak::update(float dt) {
    for (Knot& knot : knots_) knot.life = std::max(0.0f, knot.life - dt / fadeTime_);
    // A spent knot stays while it is the start of a piece that still shows, or of the next one.
    while (knots_.size() > 1 && knots_[1].life == 0) knots_.pop_front();
}

Point MotionStreak::across(std::size_t knot) const {
    const Point along = knots_[std::min(knot + 1, knots_.size() - 1)].point - knots_[knot == 0 ? 0 : knot - 1].point;
    return along == Point{} ? Point{} : Point{-along.y, along.x} * (width_ / 2 / length(along));
}

void MotionStreak::draw(DrawList& list, const Transform& toCanvas, Color /*tint*/) const {
    const auto corner = [&](std::size_t index, float side) {
        const Knot& knot = knots_[index];
        // Whole for the first half of its life, so that a quick swipe is bright from end to end.
        const float strength = std::min(1.0f, 2 * knot.life);
        const Point edge = knot.point + across(index) * (side * strength);
        return Vertex{toCanvas(edge), knot.color.faded(strength), {(side + 1) / 2, 0.5f}};
    };
    for (std::size_t i = 1; i < knots_.size(); ++i) {
        list.addQuad({texture_}, {corner(i - 1, -1), corner(i, -1), corner(i, 1), corner(i - 1, 1)});
    }
}

}  // namespace engine
