#pragma once

#include <deque>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A ribbon that trails a moving point and thins and fades from its tail. Each piece keeps the colour that the node
// had when the piece was laid.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeTime, float minSegment, float width, Color color, const std::string& picture);

    void moveHeadTo(Point point);

    void update(float dt) override;
    void draw(DrawList& list, const Transform& toCanvas, Color tint) const override;

private:
    struct Knot {
        Point point;
        Color color;
        float life = 1;  // falls to 0
    };

    // Half the ribbon's width at a knot, pointing across it.
    Point across(std::size_t knot) const;

    float fadeTime_;
    float minSegment_;
    float width_;
    RefPtr<Texture> texture_;
    std::deque<Knot> knots_;  // the oldest first
};

}  // namespace engine
