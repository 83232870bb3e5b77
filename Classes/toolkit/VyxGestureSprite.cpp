#include "toolkit/VyxGestureSprite.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace shopday {
namespace {

constexpr auto kCounterKey = "GestureTag";
constexpr int kCloseButtonZ = 100;
constexpr float kTwistDrop = 44;

// On each axis, the sprite follows the finger only while the finger is between these design points.
constexpr Point kDragFrom{130, 300};
constexpr Point kDragTo{650, 900};

Node* closeButtonOf(const Node& sprite) {
    return sprite.tag() == Node::kNoTag ? nullptr : sprite.childByTag(sprite.tag());
}

float clockwiseAngleOf(Point vector) { return -toDegrees(std::atan2(vector.y, vector.x)); }

}  // namespace

VyxGestureSprite* VyxGestureSprite::create(const std::string& file) {
    auto* sprite = make<VyxGestureSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

VyxGestureSprite* VyxGestureSprite::create(const std::string& file, const std::string& closeFile) {
    VyxGestureSprite* sprite = create(file);
    if (!sprite) return nullptr;

    // A settings file that was edited by hand may hold a counter with no next number: it starts again from 1.
    const int last = settings().getInt(kCounterKey);
    const int tag = last == std::numeric_limits<int>::max() ? 1 : last + 1;
    logDebug("START TAG : %d", tag);
    settings().setInt(kCounterKey, tag);
    sprite->setTag(tag);

    if (Sprite* button = Sprite::create(closeFile)) {
        button->setTag(tag);
        button->setPosition({sprite->size().width, sprite->size().height});
        sprite->addChild(button, kCloseButtonZ);
    }
    return sprite;
}

void VyxGestureSprite::ReloadGestures() {
    settings().setInt(kCounterKey, 0);
    settings().flush();
}

void VyxGestureSprite::setCloseButtonsVisible(bool visible) {
    if (!parent()) return;
    const int lastTag = settings().getInt(kCounterKey);
    for (const auto& sibling : parent()->children()) {
        if (sibling->tag() < 1 || sibling->tag() > lastTag) continue;
        if (Node* button = closeButtonOf(*sibling)) button->setVisible(visible);
    }
}

void VyxGestureSprite::setTouchEnabled(bool enable) {
    if (std::exchange(touchRegistered, enable) == enable) return;
    if (enable) {
        registerWithTouchDispatcher();
    } else {
        removeListener(std::exchange(listener, nullptr));
        touchcount = 0;
    }
}

void VyxGestureSprite::registerWithTouchDispatcher() {
    if (listener) return;
    listener = listen<MultiTouchListener>();
    listener->began = [this](Touches touches) { touchBegan(touches); };
    listener->moved = [this](Touches touches) { touchMoved(touches); };
    listener->ended = [this](Touches touches) { touchEnded(touches); };
    listener->cancelled = [this](Touches touches) { touchCancelled(touches); };
}

void VyxGestureSprite::onExit() {
    // Off stage, the sprite will not hear the fingers lift.
    touchcount = 0;
    Sprite::onExit();
}

void VyxGestureSprite::touchBegan(Touches touches) {
    touchPoint = touches.front().location;
    touchcount += static_cast<int>(touches.size());
    if (touchcount > 1) grabbed = false;
    if (boundingBox().contains(touchPoint)) {
        grabbed = true;
        grabOffset = position() - touchPoint;
    }
}

void VyxGestureSprite::touchMoved(Touches touches) {
    touchPoint = touches.front().location;
    if (touches.size() == 2 && boundingBox().contains(touchPoint)) {
        firstTouch = touches[0];
        secondTouch = touches[1];
        pinch();
        twist();
    } else if (touchcount == 1 && grabbed) {
        drag();
    }
}

void VyxGestureSprite::pinch() {
    const float now = distance(firstTouch.location, secondTouch.location);
    const float before = distance(firstTouch.previousLocation, secondTouch.previousLocation);
    const float factor = now > 0 && before > 0 ? now / before : 1;
    const float wanted = std::clamp(scaleX() * factor, 0.25f * designScale(), 3 * designScale());

    if (Node* button = closeButtonOf(*this)) button->setScale(1);
    // Not a clamp: the owner may have set the lower bound above the upper.
    if (!scaleLocked) setScale(wanted > pinchScaleMax ? pinchScaleMax : std::max(wanted, pinchScaleMin));
}

void VyxGestureSprite::twist() {
    Point before = firstTouch.previousLocation;
    if (deviceProfile.isIphone5) before.y -= kTwistDrop;
    rotationAngle += clockwiseAngleOf(touchPoint - position()) - clockwiseAngleOf(before - position());
    if (!rotateLocked) setRotation(rotationAngle);
}

void VyxGestureSprite::drag() {
    logDebug("location.X : %3f", touchPoint.x);
    dragTarget = touchPoint + grabOffset;
    if (moveLocked) return;

    const Point from = onScreen(kDragFrom);
    const Point to = onScreen(kDragTo);
    if (touchPoint.x >= from.x && touchPoint.x <= to.x) setX(dragTarget.x);
    if (touchPoint.y >= from.y && touchPoint.y <= to.y) setY(dragTarget.y);
}

void VyxGestureSprite::touchEnded(Touches touches) {
    touchPoint = touches.front().location;
    lift(touches);
    const bool closes = std::exchange(grabbed, false) && isOverCloseButton();
    logDebug("touchcount%d", touchcount);
    if (closes) RemoveParent();
}

void VyxGestureSprite::lift(Touches touches) {
    // A finger may have come down before the sprite was there to count it.
    touchcount = std::max(touchcount - static_cast<int>(touches.size()), 0);
}

bool VyxGestureSprite::isOverCloseButton() const {
    const Node* button = closeButtonOf(*this);
    return button && button->isVisible() && button->boundingBox().contains(toLocal(touchPoint));
}

}  // namespace shopday
