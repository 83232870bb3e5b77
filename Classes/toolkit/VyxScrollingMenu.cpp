/*
 * Follows a touch sideways and decides at its end whether it was a tap. The handlers for began and
 * moved note the x they see and pass the touch on to Menu. The end is handled here instead: it
 * lets go of the tracked item and activates it only if wasTap agrees.
 */
#include "toolkit/VyxScrollingMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace shopday {
namespace {

constexpr float kTapTravel = 15;
constexpr float kTapReach = 200;  // to either side of the window's middle

}  // namespace

VyxScrollingMenu* VyxScrollingMenu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = make<VyxScrollingMenu>();
    return menu->initWithArray(items) ? menu : nullptr;
}

bool VyxScrollingMenu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Menu::init()) return false;
    addItems(items);
    setSwallowsTouches(false);
    return true;
}

bool VyxScrollingMenu::onTouchBegan(const Touch& touch) {
    lastLocation = touch.location;
    beganX = lastLocation.x;
    return Menu::onTouchBegan(touch);
}

void VyxScrollingMenu::onTouchMoved(const Touch& touch) {
    lastLocation = touch.location;
    movedX = lastLocation.x;
    expectTracking("move");
    Menu::onTouchMoved(touch);
}

void VyxScrollingMenu::onTouchEnded(const Touch& touch) {
    windowSize = director().winSize();
    endLocation = touch.location;
    endX = endLocation.x;
    expectTracking("end");
    // letGo comes first in the condition, so the item is released even when the touch turns out to
    // be a drag.
    if (MenuItem* item = letGo(); item && wasTap()) item->activate();
}

void VyxScrollingMenu::onTouchCancelled(const Touch& touch) {
    expectTracking("cancel");
    Menu::onTouchCancelled(touch);
}

// From 500 by way of 510 to 512 the travel is 12, which is a tap if 512 is also close enough to
// the window's middle.
bool VyxScrollingMenu::wasTap() const {
    if (movedX == beganX) return true;
    const float travel = movedX > beganX ? endX - beganX : beganX - endX;
    return travel < kTapTravel && std::abs(endX - windowSize.width / 2) < kTapReach * designRatioX();
}

void VyxScrollingMenu::expectTracking(const char* event) const {
    if (!isTracking()) logDebug("VyxScrollingMenu: invalid state for a touch's %s", event);
}

}  // namespace shopday
