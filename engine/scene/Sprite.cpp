/*
 * Makes sprites from a file or a frame and draws the frame as one textured rectangle. Files become
 * frames through the texture cache, and setFrame() gives the node the frame's size.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) { return create(SpriteFrame::whole(textures().load(file))); }

Sprite* Sprite::create(const SpriteFrame& frame) {
    if (!frame.texture) return nullptr;
    auto* sprite = make<Sprite>();
    sprite->setFrame(frame);
    return sprite;
}

bool Sprite::initWithFile(const std::string& file) {
    setFrame(SpriteFrame::whole(textures().load(file)));
    return frame_.texture != nullptr;
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setSize(frame_.rect.size);
}

void Sprite::setTexture(const std::string& file) {
    // A file that will not load leaves the sprite with the picture it had.
    if (Texture* texture = textures().load(file)) frame_.texture = texture;
}

void Sprite::draw(DrawList& list, const Transform& toCanvas, Color tint) const {
    if (!frame_.texture) return;
    const Size whole = frame_.texture->size();
    const Rect& part = frame_.rect;
    // A flipped axis starts at the far edge and runs backwards: a part from 32 to 96 in a width of
    // 128 gives 0.25 and 0.5, flipped 0.75 and -0.5.
    const Rect uv{{(flippedX_ ? part.right() : part.left()) / whole.width,
                   (flippedY_ ? part.top() : part.bottom()) / whole.height},
                  {(flippedX_ ? -part.size.width : part.size.width) / whole.width,
                   (flippedY_ ? -part.size.height : part.size.height) / whole.height}};
    list.addRect({frame_.texture}, toCanvas, size(), tint, uv);
}

}  // namespace engine
