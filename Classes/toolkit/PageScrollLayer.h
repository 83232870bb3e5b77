#pragma once

#include "engine/core/Objects.h"
#include "engine/scene/Layer.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// Shared by all page scroll layers.
inline int Which_Page = 1;          // the page, 1 to 10, that was last seen in line with the window
inline bool TouchOffCheck = false;  // true while dragging is allowed

// Pages side by side, which a finger drags sideways. The row stays where the finger leaves it, until it is sent to a
// page. Pages count from 1, and it is for the caller to keep within them.
class PageScrollLayer : public Layer {
public:
    // `pages` are nodes, each `inset` narrower than the window. `area` is where a drag counts, in the parent's space.
    static PageScrollLayer* create(const ObjectArray* pages, int inset, Rect area) {
        return build<PageScrollLayer>(pages, inset, area);
    }
    using Layer::init;
    bool init(const ObjectArray* pages, int inset, Rect area);

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& /*touch*/) {}

    void SetTouchOff() { setDraggable(false); }
    void Set_Scroll_On() { setDraggable(true); }

    void moveToPage(int page);
    void moveToNextPage() { moveToPage(currentPage + 1); }
    void moveToPreviousPage() { moveToPage(currentPage - 1); }
    void First_Scroll(int page);
    void GoToPage(int page);
    void JumpToPage(int page);
    // Takes the page for the current one without moving, and allows dragging.
    void GoToPage_heer(int page);

    void Page_CHeck();

private:
    void setDraggable(bool draggable);
    Point placeFor(int page, bool shifted) const;
    void glideTo(Point place, float seconds);
    void stopGliding();
    Point inParent(const Touch& touch) const;

    int pageWidth = 0;
    Rect touchArea;
    int currentPage = 1;
    int scrollStartX = 0;
    TouchListener* touchListener = nullptr;
    RefPtr<Action> glide;
};

}  // namespace shopday
