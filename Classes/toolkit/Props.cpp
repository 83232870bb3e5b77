/*
 * Builds the common parts of a screen from positions in the design frame. Sprites, particles and
 * labels go through place(), which converts the position, scales the node evenly and adds it to
 * the parent. Backdrops are then stretched on each axis apart, and buttons are put together by the
 * Vyx helpers.
 */
#include "toolkit/Props.h"

#include "toolkit/VyxActionEffects.h"
#include "toolkit/VyxImage.h"

namespace shopday {
namespace {

template <class T>
T* place(T* node, Node* parent, Point at, int z) {
    node->setPosition(onScreen(at));
    node->setScale(designScale());
    parent->addChild(node, z);
    return node;
}

}  // namespace

Sprite* addSprite(Node* parent, const std::string& file, Point at, int z) {
    Sprite* sprite = VyxImage::imageAdd(file);
    // A picture that cannot be had leaves an empty sprite in its place, so callers need no null
    // check.
    return place(sprite ? sprite : make<Sprite>(), parent, at, z);
}

Sprite* addBackdrop(Node* parent, const std::string& file, int z) {
    Sprite* sprite = addSprite(parent, file, kFrameCentre, z);
    // Has to follow addSprite(), whose even scale it replaces; otherwise the backdrop would not
    // fill a window of another shape.
    stretchWithFrame(sprite);
    return sprite;
}

ParticleSystem* addParticles(Node* parent, const std::string& plist, Point at, int z) {
    return place(ParticleSystem::create(plist), parent, at, z);
}

Label* addLabel(Node* parent, const std::string& text, float size, Color color, Point at, int z) {
    Label* label = Label::create(text, "Cheeseburger", size);
    label->setColor(color);
    return place(label, parent, at, z);
}

Button addButton(Node* parent, const std::string& picture, Point at, int z, MenuItem::Callback callback) {
    MenuItemImage* item = VyxButtonImage::imageAdd(picture, picture, {}, std::move(callback));
    // btnAdd() is given window units and no z, so the point is converted here and the order is set
    // afterwards.
    Menu* menu = VyxButton::btnAdd(item, parent, onScreen(at).x, onScreen(at).y);
    VyxButtonImage::applyScale(item, designScale());
    VyxButton::applyReorder(menu, menu, z);
    return {item, menu};
}

void setPicture(MenuItemImage* item, const std::string& picture) {
    VyxButtonImage::changeNormalImage(item, picture);
    VyxButtonImage::changeSelectedImage(item, picture);
}

void stretchWithFrame(Node* node, float width) { node->setScale(width * designRatioX(), designRatioY()); }

// The caller has to run the action. Its scales are absolute: a factor of 1.1 at a design scale of
// 2 swings between 2.2 and 2, whatever scale the node had before.
Action* pulse(float seconds, float factor) {
    return repeatForever(sequence(scaleTo(seconds, factor * designScale()), scaleTo(seconds, designScale())));
}

void playPressEffect(Node* node) { VyxActionEffects::VyxEntryAction(node, 0.5f, 0, ActionEffects::SquashStretch); }

}  // namespace shopday
