#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "toolkit/VyxNode.h"

namespace shopday {

struct VyxImage : VyxWidget, VyxRotation, VyxPosition {
    // Each gives null, and adds nothing, when the picture cannot be had.
    static Sprite* imageAdd(const std::string& file) { return Sprite::create(file); }
    static Sprite* imageAdd(Node* parent, const std::string& file, float x = 0, float y = 0);
    static Sprite* imageAddWithSpriteFrame(const SpriteFrame& frame) { return Sprite::create(frame); }
    static Sprite* imageAddWithSpriteFrameName(const std::string& name);

    static void imageChange(Sprite* sprite, const std::string& file) { sprite->setTexture(file); }
    static bool fetchHidden(const Sprite* sprite) { return !sprite->isVisible(); }
    // Only the low byte of each counts.
    static void applyColor(Sprite* sprite, int r, int g, int b);
    static void applyFlipX(Sprite* sprite, bool flipped) { sprite->setFlippedX(flipped); }
    static void applyFlipY(Sprite* sprite, bool flipped) { sprite->setFlippedY(flipped); }
};

}  // namespace shopday
