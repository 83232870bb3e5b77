#include "toolkit/VyxImage.h"

#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"

namespace shopday {

Sprite* VyxImage::imageAdd(Node* parent, const std::string& file, float x, float y) {
    Sprite* sprite = imageAdd(file);
    if (!sprite) return nullptr;
    sprite->setPosition({x, y});
    parent->addChild(sprite);
    return sprite;
}

Sprite* VyxImage::imageAddWithSpriteFrameName(const std::string& name) {
    if (const SpriteFrame* frame = spriteFrames().find(name)) return imageAddWithSpriteFrame(*frame);
    logDebug("Invalid spriteFrameName: %s", name.c_str());
    return nullptr;
}

void VyxImage::applyColor(Sprite* sprite, int r, int g, int b) {
    sprite->setColor({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)});
}

}  // namespace shopday
