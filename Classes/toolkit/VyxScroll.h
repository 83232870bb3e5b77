#pragma once

#include <vector>

#include "toolkit/VyxScrollingMenu.h"

namespace shopday {

enum class SlideDirection { Vertical, Horizontal };

// A row or a column of menu items that a finger drags and flings, and that snaps back when let go past an end.
class VyxScroll : public Layer {
public:
    // A row lies at the height of `position` and starts at the window's left edge; a column stands at its x and starts
    // at the top.
    static VyxScroll* create(const std::vector<MenuItem*>& items, int gap, Point position, SlideDirection slide) {
        return build<VyxScroll>(items, gap, position, slide);
    }
    using Layer::init;
    bool init(const std::vector<MenuItem*>& items, int gap, Point position, SlideDirection slide);

    // Once it has left the stage, it never scrolls by touch again.
    void onExit() override;
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);

    // To the last item, and to the first.
    void moveToNextPage();
    void moveToPreviousPage();
    void resetPosition();

    void applyHidden(bool hidden) { menu->setVisible(!hidden); }
    // No taps and no drags.
    void touchOff(bool off);
    // No drags, flings or snaps.
    void offScrolling(bool off) { scrollingOff = off; }
    int fetchCount() const { return static_cast<int>(itemCount); }

    // Padlocks are only pictures. These two count from 1 and are both included...
    void addLock(int from, int to);
    // ...but this one counts from 0.
    void removeLock(int index);
    void removeLocks();

private:
    bool isRow() const { return direction == SlideDirection::Horizontal; }
    // The way the menu travels to bring later items into view.
    Point onwards() const { return isRow() ? Point{-1, 0} : Point{0, 1}; }
    float along(Point vector) const { return vector.x * onwards().x + vector.y * onwards().y; }
    bool isOnBand(Point point, float reachInItems) const;
    Point startPlace() const;
    Point endPlace() const;
    void settle(Point finger);
    void glide(Action* move);

    std::vector<MenuItemImage*> lockImages;
    Point lastPoint;
    Point basePosition;
    SlideDirection direction = SlideDirection::Vertical;
    VyxScrollingMenu* menu = nullptr;
    float itemWidth = 0;
    float itemHeight = 0;
    float padding = 0;
    float itemCount = 0;
    float startX = 0;  // half the row's length
    float startY = 0;  // half the column's
    bool touchLocked = false;
    bool touchActive = false;
    bool scrollingOff = false;
    Point moveDelta;  // the finger's last step, backwards
};

}  // namespace shopday
