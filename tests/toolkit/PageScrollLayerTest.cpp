/*
 * Checks where a row of pages stands after moves, jumps and drags. Page n rests at x = -(n - 1) *
 * 768, so page 3 is at -1536; under the iPhone profiles some moves stop 88 to the right of that. A
 * fresh pager slides in for half a second, which tests that read x at rest wait out first.
 */
#include "support/Matchers.h"
#include "toolkit/PageScrollLayer.h"

namespace shopday {
namespace {

// Four pages of 768, which can be dragged in the lower half of the window.
class PageScroll : public Test {
protected:
    PageScroll() {
        Scene* scene = stage.show();
        auto* pages = make<ObjectArray>();
        pages->initWithObjects({make<Layer>(), make<Layer>(), make<Layer>(), make<Layer>()});
        pager = PageScrollLayer::create(pages, 256, {{0, 0}, {1024, 384}});
        scene->addChild(pager);
    }
    ~PageScroll() override {
        // These two are globals and would carry over into the next test.
        deviceProfile = {};
        Which_Page = 1;
    }

    Stage stage;
    PageScrollLayer* pager;
};

TEST_F(PageScroll, SlidesInWithItsPagesSideBySide) {
    EXPECT_THAT(pager->children().back()->position(), IsNear(3 * 768, 0));
    stage.wait(0.25s);
    EXPECT_NEAR(pager->x(), -1333.3, 0.1);
    stage.wait(0.25s);
    EXPECT_THAT(pager->position(), IsNear(0, 0));
}

TEST_F(PageScroll, EachMoveTakesItsTimeAndItsShift) {
    const struct {
        void (*go)(PageScrollLayer&);  // from page 2
        Seconds time;
        float plain, onIphone5, onIphone6;
    } cases[]{
        {[](auto& layer) { layer.moveToPage(3); }, 0.3s, -1536, -1448, -1448},
        {[](auto& layer) { layer.GoToPage(3); }, 1s, -1536, -1536, -1536},
        {[](auto& layer) { layer.First_Scroll(3); }, 2.5s, -1536, -1448, -1448},
        {[](auto& layer) { layer.JumpToPage(3); }, 0s, -1536, -1448, -1536},
        {[](auto& layer) { layer.moveToNextPage(); }, 0.3s, -1536, -1448, -1448},
        {[](auto& layer) { layer.moveToPreviousPage(); }, 0.3s, 0, 88, 88},
    };
    for (const auto& [go, time, plain, onIphone5, onIphone6] : cases) {
        for (const auto& [profile, x] :
             {std::pair{DeviceProfile{}, plain}, {{true, false}, onIphone5}, {{false, true}, onIphone6}}) {
            deviceProfile = profile;
            pager->JumpToPage(2);
            // Read and not assumed, since the jump may be shifted too: page 2 is at -768, or at
            // -680 under the first iPhone profile.
            const float from = pager->x();
            go(*pager);
            stage.wait(time / 2);
            // Halfway in time is halfway in distance: from -768 to -1536 that is -1152. A jump is
            // there without a frame.
            EXPECT_NEAR(pager->x(), time > 0s ? (from + x) / 2 : x, 0.1);
            stage.wait(time / 2);
            EXPECT_NEAR(pager->x(), x, 0.1);
        }
    }
}

TEST_F(PageScroll, AMoveThatCutsAnotherShortStillEndsOnItsPage) {
    pager->moveToNextPage();
    stage.wait(0.1s);
    // The first move has run 0.1 of its 0.3 seconds. The second counts on from page 2 and not from
    // the present x, so it ends on page 3.
    pager->moveToNextPage();
    stage.wait(1s);
    EXPECT_THAT(pager->position(), IsNear(-1536, 0));
}

TEST_F(PageScroll, ADragStartsFromTheCurrentPageAndStaysWhereItEnds) {
    stage.wait(0.5s);
    pager->SetTouchOff();
    stage.drag({500, 100}, {300, 100});
    EXPECT_EQ(pager->x(), 0);

    // Makes page 2 current but leaves x at 0. A drag at y = 500 is outside the touch area; the
    // next one starts from -768 and adds -200, which gives -968.
    pager->GoToPage_heer(2);
    stage.drag({500, 500}, {300, 500});
    EXPECT_EQ(pager->x(), 0);
    stage.drag({500, 100}, {300, 100});
    stage.wait(1s);
    EXPECT_EQ(pager->x(), -968);
}

TEST_F(PageScroll, ReportsThePageThatWasLastInLine) {
    stage.wait(0.5s);
    // The order matters, as an x within 20 of no page keeps the last report: -21 leaves 3
    // standing, while -20 gives page 1. Page 10 rests at -6912, and -7680 brings no eleventh.
    for (const auto& [x, page] : {std::pair{-1516.f, 3}, {-21, 3}, {-20, 1}, {-1448, 1}, {-6932, 10}, {-7680, 10}}) {
        pager->setX(x);
        stage.tick();
        EXPECT_EQ(Which_Page, page) << x;
    }
}

}  // namespace
}  // namespace shopday
