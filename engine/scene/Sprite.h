#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, centred on its position. Without one it has no size and draws nothing.
class Sprite : public Node {
public:
    // Null when the picture cannot be had.
    static Sprite* create(const std::string& file);
    static Sprite* create(const SpriteFrame& frame);

    Sprite() { setAnchor({0.5f, 0.5f}); }
    bool initWithFile(const std::string& file);

    const SpriteFrame& frame() const { return frame_; }
    // The sprite takes the frame's size.
    void setFrame(SpriteFrame frame);
    // Swaps the picture through the texture cache; rectangle and size stay as they are.
    void setTexture(const std::string& file);

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void draw(DrawList& list, const Transform& toCanvas, Color tint) const override;

private:
    SpriteFrame frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
