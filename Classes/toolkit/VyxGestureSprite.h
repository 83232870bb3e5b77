#pragma once

#include <span>
#include <string>

#include "engine/scene/Sprite.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// A picture that one finger drags, two fingers pinch and twist, and a button on its top right corner closes.
// Its parent is to lie squarely on the window: touches are not mapped into the parent's space.
class VyxGestureSprite : public Sprite {
public:
    using Touches = std::span<const Touch>;

    // Null when the picture cannot be had.
    static VyxGestureSprite* create(const std::string& file);
    // The sprite and its close button both take the next tag of a counter that is kept in the settings.
    static VyxGestureSprite* create(const std::string& file, const std::string& closeFile);
    // Has the counter start from 1 again.
    static void ReloadGestures();

    VyxGestureSprite() { setTouchEnabled(true); }

    // Of this sprite and of its counted siblings.
    void HideCloseButton() { setCloseButtonsVisible(false); }
    void ShowCloseButton() { setCloseButtonsVisible(true); }
    void RemoveParent() { removeFromParent(); }

    // Each of these two sets the bound that the other is named after.
    void SetMaxScale(float scale) { pinchScaleMin = scale; }
    void SetMinScale(float scale) { pinchScaleMax = scale; }
    void SetScaleOff(bool off) { scaleLocked = off; }
    void SetRotateOff(bool off) { rotateLocked = off; }
    void SetMoveOff(bool off) { moveLocked = off; }

    void setTouchEnabled(bool enable);
    void registerWithTouchDispatcher();
    void onExit() override;

    // Each takes the touches of one event, at least one.
    virtual void touchBegan(Touches touches);
    virtual void touchMoved(Touches touches);
    virtual void touchEnded(Touches touches);
    virtual void touchCancelled(Touches touches) { lift(touches); }

private:
    void pinch();
    void twist();
    void drag();
    void lift(Touches touches);
    bool isOverCloseButton() const;
    void setCloseButtonsVisible(bool visible);

    bool grabbed = true;
    int touchcount = 0;
    Point touchPoint;
    Touch firstTouch, secondTouch;
    float rotationAngle = 0;
    Point grabOffset;
    Point dragTarget;
    float pinchScaleMax = designScale();
    float pinchScaleMin = 0.5f * designScale();
    bool scaleLocked = false;
    bool rotateLocked = false;
    bool moveLocked = false;
    bool touchRegistered = false;
    MultiTouchListener* listener = nullptr;
};

}  // namespace shopday
