/*
 * Lays menu items out in a line and moves the whole menu under a finger. init measures the items
 * and fixes the two resting places, and every later move is reckoned from these. A touch then
 * passes through onTouchBegan, which arms the drag, onTouchMoved, which shifts the menu step by
 * step, and onTouchEnded, which lets settle choose between a snap, a fling and nothing. Rows and
 * columns share this code by measuring along onwards().
 */
#include "toolkit/VyxScroll.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "toolkit/OneByOne.h"

namespace shopday {
namespace {

constexpr auto kPadlock = "Icon-Small.png";
constexpr float kSnapSeconds = 0.1f;

// How far from the items' line a finger may be, in items.
constexpr float kDragReach = 0.5f;
constexpr float kFlingReach = 1;

// A last step longer than this flings the menu on, by so many such steps.
constexpr float kFlingStep = 10;
constexpr float kFlingSteps = 3;

MenuItemImage* addPadlock(MenuItem* item) {
    auto* padlock = make<MenuItemImage>(kPadlock, kPadlock);
    padlock->setPosition(item->size().middle());
    padlock->setVisible(false);
    item->addChild(padlock, 10);
    return padlock;
}

}  // namespace

bool VyxScroll::init(const std::vector<MenuItem*>& items, int gap, Point position, SlideDirection slide) {
    if (!Layer::init()) return false;
    padding = static_cast<float>(gap);
    basePosition = position;
    direction = slide;

    for (MenuItem* item : items) {
        // Each pass overwrites the size, so the last item's stands for all of them in the line's
        // length and in the band's width.
        itemWidth = designRatioX() * (item->size().width + 10);
        itemHeight = designRatioY() * item->size().height;
        // Kept in the order of the items, since addLock and removeLock find a padlock by its
        // item's place.
        lockImages.push_back(addPadlock(item));
    }
    itemCount = static_cast<float>(items.size());

    menu = VyxScrollingMenu::createWithArray(items);
    if (isRow()) {
        // Half the length, because the menu is placed by its middle: three items of 100 with a
        // padding of 20 give 180.
        startX = (itemWidth + padding) * itemCount / 2;
        menu->alignItemsHorizontally(padding);
    } else {
        startY = (itemHeight + padding) * itemCount / 2;
        menu->alignItemsVertically(padding);
    }
    menu->setPosition(startPlace());
    addChild(menu);
    listenOneByOne(this);
    return true;
}

void VyxScroll::onExit() {
    removeListeners();
    Layer::onExit();
}

// Along onwards() the start comes before the end if the menu is longer than the window. A row of
// 1600 in a window of 1000 rests at x 800 and at x 200, which onwards() turns into -800 and -200.
Point VyxScroll::startPlace() const {
    return isRow() ? Point{startX, basePosition.y} : Point{basePosition.x, director().winSize().height - startY};
}

Point VyxScroll::endPlace() const {
    return isRow() ? Point{director().winSize().width - startX, basePosition.y} : Point{basePosition.x, startY};
}

bool VyxScroll::isOnBand(Point point, float reachInItems) const {
    const Point off = point - basePosition;
    return isRow() ? std::abs(off.y) < reachInItems * itemHeight : std::abs(off.x) < reachInItems * itemWidth;
}

bool VyxScroll::onTouchBegan(const Touch& touch) {
    // Only a touch that begins on the band may drag, but the others are accepted too, and their
    // end still runs settle.
    if (isOnBand(touch.location, kDragReach)) touchActive = true;
    lastPoint = touch.location;
    return true;
}

void VyxScroll::onTouchMoved(const Touch& touch) {
    if (touchLocked || !touchActive || scrollingOff) return;
    const Point finger = toLocal(touch.location);
    moveDelta = lastPoint - finger;
    // lastPoint stays where the finger left the band, so the menu catches up in one step when the
    // finger returns.
    if (!isOnBand(finger, kDragReach)) return;
    menu->setPosition(menu->position() - onwards() * along(moveDelta));
    lastPoint = finger;
}

void VyxScroll::onTouchEnded(const Touch& touch) {
    if (!scrollingOff) settle(touch.location);
    moveDelta = {};
    touchActive = false;
}

void VyxScroll::settle(Point finger) {
    const Point place = menu->position();
    const bool pastStart = along(place) < along(startPlace());
    const bool pastEnd = along(place) > along(endPlace());
    // Undoes the backwards sign of moveDelta. In a row, a finger going from x 500 to 480 leaves a
    // delta of 20 and a step of 20, which flings the menu 60 to the left.
    const float step = -along(moveDelta);

    // A menu shorter than the window can be past both. A row then goes to its start, and a column to its end.
    if (pastStart && (isRow() || !pastEnd)) {
        moveToPreviousPage();
    } else if (pastEnd) {
        moveToNextPage();
    } else if (isOnBand(finger, kFlingReach) && std::abs(step) > kFlingStep) {
        glide(ease(backOut, moveTo(0.2f, place + onwards() * (kFlingSteps * step))));
    }
}

void VyxScroll::moveToNextPage() { glide(moveTo(kSnapSeconds, endPlace())); }

void VyxScroll::moveToPreviousPage() { glide(moveTo(kSnapSeconds, startPlace())); }

void VyxScroll::resetPosition() { glide(moveTo(0.001f, startPlace())); }

// Moves add up, so what is left of an earlier one would carry the menu past its goal.
void VyxScroll::glide(Action* move) {
    menu->stopAllActions();
    menu->run(move);
}

void VyxScroll::touchOff(bool off) {
    menu->setTouchEnabled(!off);
    touchLocked = off;
}

void VyxScroll::addLock(int from, int to) {
    // A bad range is only logged, and the part of it that exists is still locked: 0 to 9 with five
    // items locks 1 to 5.
    if (from < 1 || to > fetchCount()) logDebug("Invalid Number - Please enter valid range");
    for (int number = std::max(from, 1); number <= std::min(to, fetchCount()); ++number) {
        lockImages[static_cast<std::size_t>(number - 1)]->setVisible(true);
    }
}

void VyxScroll::removeLock(int index) {
    if (index >= 0 && index < fetchCount()) lockImages[static_cast<std::size_t>(index)]->setVisible(false);
}

void VyxScroll::removeLocks() {
    for (MenuItemImage* padlock : lockImages) padlock->setVisible(false);
}

}  // namespace shopday
