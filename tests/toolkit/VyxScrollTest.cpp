/*
 * Checks a VyxScroll by swiping over a row or column of menu items and reading where the menu
 * comes to rest, which items answered and which are locked. show builds a new scene and must come
 * first, since the other helpers use the items it made. swipe plays a path of touches and waits
 * for the movement to settle.
 */
#include "support/Matchers.h"
#include "toolkit/VyxScroll.h"

namespace shopday {
namespace {

using enum SlideDirection;

// Items of 100 x 100 on a line through (300, 300). Ten in a row rest between x 600 and 424, and ten in a column
// between y 268 and 500.
class Scroll : public Test {
protected:
    void show(SlideDirection direction, int count = 10) {
        Scene* scene = stage.show();
        // Cleared because a test may call show once per case, and the old items belong to the
        // earlier scene.
        tapped.clear();
        items.clear();
        for (int index = 0; index < count; ++index) {
            items.push_back(make<MenuItem>([this, index](MenuItem*) { tapped.push_back(index); }));
            items.back()->setSize({100, 100});
        }
        scroll = VyxScroll::create(items, direction == Horizontal ? 10 : 0, {300, 300}, direction);
        scene->addChild(scroll);
    }

    void swipe(const std::vector<Point>& path) {
        stage.press(path.front());
        // A path of one point has no moves and so makes a plain tap.
        for (std::size_t step = 1; step < path.size(); ++step) stage.move(path[step]);
        stage.release(path.back());
        stage.wait(0.2s);
    }

    // The items stay put within the menu, so it is their parent's position that shows the
    // scrolling.
    Point menuPlace() const { return items.front()->parent()->position(); }

    std::vector<int> locked() const {
        std::vector<int> indices;
        for (std::size_t index = 0; index < items.size(); ++index) {
            // An item's first child is its lock, visible while locked. Items must have been
            // through VyxScroll::create, as front() needs a child to be there.
            if (items[index]->children().front()->isVisible()) indices.push_back(static_cast<int>(index));
        }
        return indices;
    }

    Stage stage;
    std::vector<MenuItem*> items;
    std::vector<int> tapped;
    VyxScroll* scroll = nullptr;
};

TEST_F(Scroll, DragsSnapsAndFlings) {
    // A last move of 20 flings the menu three times as far again: 600 - 100 - 3 * 20 = 440. One of
    // 10 does not. A menu already out of range at release returns to the nearest limit, but a
    // fling isn't limited: 500 - 300 = 200. A move off the band doesn't drag, yet with y 399 it
    // still flings, 520 - 60 = 460, and with y 400 it no longer does.
    const struct {
        const char* name;
        SlideDirection direction;
        std::vector<Point> path;
        Point rest;
    } cases[]{
        {"past the start", Horizontal, {{500, 300}, {550, 300}}, {600, 300}},
        {"past the end", Horizontal, {{500, 300}, {300, 300}}, {424, 300}},
        {"slow", Horizontal, {{500, 300}, {410, 340}, {400, 340}}, {500, 300}},
        {"flung on", Horizontal, {{500, 300}, {420, 300}, {400, 300}}, {440, 300}},
        {"flung back", Horizontal, {{500, 300}, {380, 300}, {400, 300}}, {560, 300}},
        {"flung past the end", Horizontal, {{500, 300}, {400, 300}}, {200, 300}},
        {"begun off the band", Horizontal, {{500, 350}, {400, 300}}, {600, 300}},
        {"flung from just off the band", Horizontal, {{500, 300}, {420, 300}, {400, 399}}, {460, 300}},
        {"let go far off the band", Horizontal, {{500, 300}, {420, 300}, {400, 400}}, {520, 300}},
        {"past the top", Vertical, {{300, 400}, {300, 132}}, {300, 268}},
        {"past the bottom", Vertical, {{300, 400}, {300, 700}}, {300, 500}},
        {"slow column", Vertical, {{300, 400}, {354, 430}, {354, 432}}, {300, 300}},
        {"flung up", Vertical, {{300, 400}, {300, 412}, {300, 432}}, {300, 360}},
        {"begun beside the column", Vertical, {{355, 400}, {300, 432}}, {300, 268}},
    };
    for (const auto& [name, direction, path, rest] : cases) {
        show(direction);
        swipe(path);
        EXPECT_THAT(menuPlace(), IsNear(rest)) << name;
    }
}

TEST_F(Scroll, AMoveThatCutsAnotherShortStillEndsAtItsGoal) {
    show(Horizontal);
    scroll->moveToNextPage();
    // Two ticks leave the page move unfinished, so resetPosition has to replace it and not add to
    // what is left of it.
    stage.tick(2);
    scroll->resetPosition();
    stage.wait(0.2s);
    EXPECT_THAT(menuPlace(), IsNear(600, 300));
}

TEST_F(Scroll, AnItemAnswersOnlyATouchThatHardlyTravelled) {
    // Items lie 110 apart, 100 wide plus a gap of 10, centred on the menu's 600: item 4 is at 545
    // and item 0 at 105. Near the middle up to 14 sideways still counts as a tap, while at 105 a
    // single step sideways spoils it.
    const struct {
        const char* name;
        std::vector<Point> path;
        std::vector<int> tapped;
    } cases[]{
        {"a tap", {{545, 300}}, {4}},
        {"14 right", {{545, 300}, {559, 300}}, {4}},
        {"14 left", {{545, 300}, {531, 300}}, {4}},
        {"15 right", {{545, 300}, {560, 300}}, {}},
        {"15 left", {{545, 300}, {530, 300}}, {}},
        {"far from the middle", {{105, 300}, {106, 300}}, {}},
        {"far from the middle, not sideways at all", {{105, 300}, {105, 301}}, {0}},
        {"off the item", {{545, 300}, {545, 400}}, {}},
    };
    for (const auto& [name, path, expected] : cases) {
        show(Horizontal);
        swipe(path);
        EXPECT_EQ(tapped, expected) << name;
        // An item whose tap was refused must be let go too, or it would stay drawn as pressed.
        EXPECT_THAT(items, Each(Property(&MenuItem::isPressed, false))) << name;
    }
}

TEST_F(Scroll, ScrollingCanBeSwitchedOffWithOrWithoutTheTaps) {
    const auto dragAndTap = [this] {
        // Travels 100, too far for a tap, so any answer comes from the tap after it.
        swipe({{545, 300}, {445, 300}});
        stage.tap({545, 300});
    };
    show(Horizontal);
    scroll->touchOff(true);
    dragAndTap();
    EXPECT_THAT(tapped, IsEmpty());

    scroll->touchOff(false);
    scroll->offScrolling(true);
    dragAndTap();
    EXPECT_THAT(tapped, ElementsAre(4));
    // The row isn't put back between the rounds, so this covers the drag under touchOff too.
    EXPECT_THAT(menuPlace(), IsNear(600, 300));
}

TEST_F(Scroll, LocksOnlyItemsThatExistHoweverManyThereAre) {
    show(Horizontal, 250);
    // addLock counts from 1 and includes both ends, so 2 to 4 locks indices 1 to 3. removeLock
    // takes an index from 0: 1 unlocks the first of these, and -1 and 250 are passed over without
    // a log line.
    scroll->addLock(2, 4);
    for (const int index : {1, -1, 250}) scroll->removeLock(index);
    EXPECT_THAT(locked(), ElementsAre(2, 3));
    EXPECT_THAT(stage.outside.log, Not(Contains(StartsWith("Invalid Number"))));

    scroll->removeLocks();
    // Number 0 would be index -1 and number 251 index 250. Both are logged and skipped, while the
    // valid rest of each range is locked.
    scroll->addLock(0, 1);
    scroll->addLock(249, 251);
    EXPECT_THAT(locked(), ElementsAre(0, 248, 249));
    EXPECT_THAT(stage.outside.log, Contains(StartsWith("Invalid Number")).Times(2));
}

TEST_F(Scroll, AMenuIsMadeOfTheItemsBeforeTheFirstNull) {
    EXPECT_THAT(VyxScrollingMenu::create()->children(), IsEmpty());
    EXPECT_THAT(VyxScrollingMenu::create(make<MenuItem>(), nullptr, make<MenuItem>())->children(), SizeIs(1));
}

}  // namespace
}  // namespace shopday
