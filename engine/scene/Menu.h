#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Layer.h"

namespace engine {

// Something to tap, centred on its position. It takes touches only as the child of a Menu.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* item)>;

    explicit MenuItem(Callback callback = {}) : callback_(std::move(callback)) { setAnchor({0.5f, 0.5f}); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }
    // Runs the callback, if the item is enabled.
    void activate();

private:
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

// An item of the size of its normal picture, which also stands in for any picture that it lacks.
class MenuItemImage : public MenuItem {
public:
    MenuItemImage(const std::string& normal, const std::string& pressed, Callback callback = {});

    void setNormalPicture(const std::string& file);
    void setPressedPicture(const std::string& file);
    void setDisabledPicture(const std::string& file);
    // The picture that shows now, if any.
    const Texture* picture() const;

    void draw(DrawList& list, const Transform& toCanvas, Color tint) const override;

private:
    RefPtr<Texture> normalPicture_, pressedPicture_, disabledPicture_;
};

// Swallows a touch that begins on one of its visible, enabled items, and activates the item that the finger is
// lifted from. It follows one finger at a time, and stands in the middle of the window until it is placed.
class Menu : public Layer {
public:
    explicit Menu(const std::vector<MenuItem*>& items = {});

    // A menu takes touches while both this and its touch switch are on, as they are at first.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Lay the items out around the menu's position: left to right, or top to bottom.
    void alignItemsHorizontally(float padding) { alignItems({1, 0}, padding); }
    void alignItemsVertically(float padding) { alignItems({0, -1}, padding); }

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    void onExit() override;

protected:
    void addItems(const std::vector<MenuItem*>& items);
    void setSwallowsTouches(bool swallows) { listener_->swallows = swallows; }
    bool isTracking() const { return tracking_; }
    // Stops following the finger, and returns the item that it was on, if any.
    MenuItem* letGo();

private:
    MenuItem* itemAt(Point inWorld) const;
    void select(MenuItem* item);
    void alignItems(Point direction, float padding);

    RefPtr<TouchListener> listener_;
    RefPtr<MenuItem> selected_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace engine
