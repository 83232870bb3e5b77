/*
 * Lays the pages out in a row and moves the whole layer sideways to bring one of them into the
 * window. The page calls set currentPage and then glide or jump to the place that placeFor() works
 * out, while a drag shifts the row from that same place. Page_CHeck() runs while the layer is on
 * stage and writes the page it finds in line to Which_Page. That variable, TouchOffCheck and the
 * window size are shared by all such layers.
 */
#include "toolkit/PageScrollLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "toolkit/OneByOne.h"

namespace shopday {
namespace {

// On the taller phones, most moves leave a page this far to the right.
constexpr float kPhoneShift = 88;

// Which_Page goes by these, whatever the pages' own width.
constexpr int kPagesWatched = 10;
constexpr float kPageSpacing = 768;
constexpr float kNarrowWindow = 320;
constexpr float kInLineWithin = 20;

Size s;  // the window, as the latest layer found it

bool isTallPhone() { return deviceProfile.isIphone5 || deviceProfile.isIphone6; }

}  // namespace

bool PageScrollLayer::init(const ObjectArray* pages, int inset, Rect area) {
    if (!Layer::init()) return false;
    s = director().winSize();
    touchArea = area;
    // A window 1024 wide and an inset of 256 make pages 768 wide, placed at 0, 768, 1536 and so
    // on.
    pageWidth = static_cast<int>(s.width - static_cast<float>(inset));

    float left = 0;
    for (const auto& object : pages->objects) {
        auto* page = dynamic_cast<Node*>(object.get());
        if (!page) return false;
        page->setAnchor({});
        page->setPosition({left, 0});
        addChild(page);
        left += static_cast<float>(pageWidth);
    }

    TouchOffCheck = true;
    // The row starts far off to the left, at about -2667 in a window 1024 wide, and slides in to
    // page 1.
    setPosition({-2000 * s.width / kPageSpacing, 0});
    glideTo({}, 0.5f);
    schedule(&Node::update, 1.0f);
    return true;
}

void PageScrollLayer::onEnter() {
    schedule(&PageScrollLayer::Page_CHeck);
    touchListener = listenOneByOne(this);
    Layer::onEnter();
}

void PageScrollLayer::onExit() {
    // Clears the member as well, so that no pointer to the removed listener stays behind;
    // onEnter() makes a new one.
    removeListener(std::exchange(touchListener, nullptr));
    Layer::onExit();
}

void PageScrollLayer::setDraggable(bool draggable) {
    setTouchEnabled(draggable);
    TouchOffCheck = draggable;
}

bool PageScrollLayer::onTouchBegan(const Touch& touch) {
    if (TouchOffCheck) scrollStartX = static_cast<int>(inParent(touch).x);
    return true;
}

void PageScrollLayer::onTouchMoved(const Touch& touch) {
    const Point finger = inParent(touch);
    if (!TouchOffCheck || !touchArea.contains(finger)) return;
    logDebug("dont touch");
    // Measured from the current page's place, not from where the row was left. On page 2 with
    // pages 768 wide, a finger that goes from 500 to 400 puts the row at -868.
    setPosition(placeFor(currentPage, false) + Point{finger.x - static_cast<float>(scrollStartX), 0});
}

// The layer moves with the drag, so a point in its own space would shift under a resting finger.
// The parent's space stays put.
Point PageScrollLayer::inParent(const Touch& touch) const {
    return parent() ? parent()->toLocal(touch.location) : touch.location;
}

void PageScrollLayer::moveToPage(int page) {
    currentPage = page;
    glideTo(placeFor(page, isTallPhone()), 0.3f);
}

void PageScrollLayer::First_Scroll(int page) {
    currentPage = page;
    glideTo(placeFor(page, isTallPhone()), 2.5f);
}

void PageScrollLayer::GoToPage(int page) {
    currentPage = page;
    glideTo(placeFor(page, false), 1.0f);
}

void PageScrollLayer::JumpToPage(int page) {
    currentPage = page;
    // A glide still running would go on moving the row after the jump.
    stopGliding();
    setPosition(placeFor(page, deviceProfile.isIphone5));
}

void PageScrollLayer::GoToPage_heer(int page) {
    currentPage = page;
    Set_Scroll_On();
}

// Page 1 lies at 0 and later pages pull the row left: page 3 with pages 768 wide gives -1536, or
// -1448 when shifted.
Point PageScrollLayer::placeFor(int page, bool shifted) const {
    return {static_cast<float>((1 - page) * pageWidth) + (shifted ? kPhoneShift : 0), 0};
}

void PageScrollLayer::glideTo(Point place, float seconds) {
    stopGliding();
    glide = moveTo(seconds, place);
    run(glide);
}

// Moves add up, so what is left of an earlier one would carry the row past its page.
void PageScrollLayer::stopGliding() {
    if (glide && glide->isRunning()) glide->stop();
}

// Within 20 units of a page's place counts as in line: at -1530 with a spacing of 768, page 3 is 6
// off and is taken. Between pages, Which_Page keeps its last value.
void PageScrollLayer::Page_CHeck() {
    if (deviceProfile.isIphone5) setY(0);
    const float spacing = s.width == kNarrowWindow ? kNarrowWindow : kPageSpacing;
    for (int page = 1; page <= kPagesWatched; ++page) {
        if (std::abs(x() + spacing * static_cast<float>(page - 1)) <= kInLineWithin) Which_Page = page;
    }
}

}  // namespace shopday
