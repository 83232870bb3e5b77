/*
 * Drives a VyxGestureSprite with simulated fingers and checks where it ends up, how large and how
 * far turned, and which sprites and close buttons remain. One finger drags, two pinch and twist,
 * and setters lock each of these. The close buttons are shown and hidden as a group, and sprites
 * are numbered by a counter kept in the settings under "GestureTag". A scene must be showing
 * before a sprite is added, which freshSprite sees to.
 */
#include <limits>

#include "support/Matchers.h"
#include "toolkit/VyxGestureSprite.h"

namespace shopday {
namespace {

constexpr Point kHome{400, 400};
// Near the upper right corner, as the sprite reaches 65 from its centre.
constexpr Point kOnCloseButton = kHome + Point{60, 60};

class GestureSprite : public Test {
protected:
    // The device profile outlives the test, so a change made in one would leak into the next.
    ~GestureSprite() override { deviceProfile = {}; }

    // 130 across.
    VyxGestureSprite* addSprite(Point at = kHome) {
        VyxGestureSprite* sprite = VyxGestureSprite::create("EP_YES.png", "Icon-Small.png");
        sprite->setPosition(at);
        director().runningScene()->addChild(sprite);
        return sprite;
    }

    VyxGestureSprite* freshSprite() {
        stage.show();
        return addSprite();
    }

    // Two fingers, each from one place to another, given relative to the sprite's home.
    static void twoFingers(Point first, Point firstTo, Point second, Point secondTo) {
        // Touch 0 is the first finger. The order matters for twists, which follow that one.
        const std::array from{Touch{0, kHome + first}, Touch{1, kHome + second}};
        const std::array to{Touch{0, kHome + firstTo}, Touch{1, kHome + secondTo}};
        dispatcher().dispatch(TouchPhase::Began, from);
        dispatcher().dispatch(TouchPhase::Moved, to);
        dispatcher().dispatch(TouchPhase::Ended, to);
    }

    Stage stage;
};

TEST_F(GestureSprite, FollowsOneFingerOnEachAxisWhileThatIsInItsBand) {
    // The sprite keeps its offset from the finger: 650 - 10 = 640 and 300 + 20 = 320. An axis
    // whose coordinate is out of its band stays at 400 while the other still follows, as with x
    // 651 or y 299.
    const Point grip{10, -20};
    const struct {
        Point finger, sprite;
    } cases[]{
        {{650, 300}, {640, 320}}, {{130, 700}, {120, 720}}, {{651, 500}, {400, 520}},
        {{129, 500}, {400, 520}}, {{500, 299}, {490, 400}},
    };
    for (const auto& [finger, expected] : cases) {
        const Node* sprite = freshSprite();
        stage.drag(kHome + grip, finger, 1);
        EXPECT_THAT(sprite->position(), IsNear(expected)) << PrintToString(finger);
    }
}

TEST_F(GestureSprite, OnlyTheFirstDragMayBeginBesideIt) {
    const Node* sprite = freshSprite();
    // Begun beside the sprite, this drag brings its centre to the finger with no offset kept. The
    // second also begins beside it and would take it to (610, 410) if it counted.
    stage.drag({200, 600}, {210, 610});
    stage.drag({600, 400}, {610, 410});
    EXPECT_THAT(sprite->position(), IsNear(210, 610));
}

TEST_F(GestureSprite, PinchesWithinItsBounds) {
    // The scale is the final gap over the starting 100, then bounded: 40 gives 0.4, raised to 0.5,
    // and 150 gives 1.5, cut to 1. A gap of 0 changes nothing. With the bounds crossed at lower 2
    // and upper 1, the upper is tested first: 1.5 is above it and becomes 1, while 0.8 is not and
    // is raised to 2.
    const struct {
        const char* name;
        void (*prepare)(VyxGestureSprite&);
        float gap, scale;  // the fingers start 100 apart
    } cases[]{
        {"together", [](auto&) {}, 80, 0.8f},
        {"lower bound", [](auto&) {}, 40, 0.5f},
        {"upper bound", [](auto&) {}, 150, 1},
        {"onto one point", [](auto&) {}, 0, 1},
        {"SetMinScale is the upper bound", [](auto& sprite) { sprite.SetMinScale(2); }, 250, 2},
        {"never above 3", [](auto& sprite) { sprite.SetMinScale(9); }, 400, 3},
        {"never below 0.25", [](auto& sprite) { sprite.SetMaxScale(0); }, 10, 0.25f},
        {"bounds crossed, below the upper", [](auto& sprite) { sprite.SetMaxScale(2); }, 80, 2},
        {"bounds crossed, above it", [](auto& sprite) { sprite.SetMaxScale(2); }, 150, 1},
        {"locked", [](auto& sprite) { sprite.SetScaleOff(true); }, 80, 1},
    };
    for (const auto& [name, prepare, gap, scale] : cases) {
        VyxGestureSprite* sprite = freshSprite();
        prepare(*sprite);
        // The first finger rests and the second ends at gap - 50, which puts them gap apart.
        twoFingers({-50, 0}, {-50, 0}, {50, 0}, {gap - 50, 0});
        EXPECT_FLOAT_EQ(sprite->scaleY(), scale) << name;
    }
}

TEST_F(GestureSprite, TwistsWithTheFirstFingerAndCountsTheTurnsMadeWhileLocked) {
    VyxGestureSprite* sprite = freshSprite();
    // The first finger goes from above the centre to its right, a clockwise quarter, which adds
    // 90.
    const auto quarterTurn = [] { twoFingers({0, 40}, {40, 0}, {0, -40}, {-40, 0}); };
    quarterTurn();
    EXPECT_NEAR(sprite->rotation(), 90, 0.01);
    sprite->SetRotateOff(true);
    quarterTurn();
    EXPECT_NEAR(sprite->rotation(), 90, 0.01);
    // Unlocking alone turns nothing. The next twist brings in the locked quarter as well: 90 + 90
    // + 90.
    sprite->SetRotateOff(false);
    quarterTurn();
    EXPECT_NEAR(sprite->rotation(), 270, 0.01);

    twoFingers({0, 200}, {200, 0}, {0, -40}, {-40, 0});
    EXPECT_NEAR(sprite->rotation(), 270, 0.01) << "the first finger was beside it";

    deviceProfile.isIphone5 = true;
    // Neither finger moves. Taken to start at (44, -44), the first swings up to (44, 0), 45
    // degrees anticlockwise, and 270 - 45 = 225.
    twoFingers({44, 0}, {44, 0}, {-44, 0}, {-44, 0});
    EXPECT_NEAR(sprite->rotation(), 225, 0.01) << "the finger is taken to have come from 44 lower";
}

TEST_F(GestureSprite, StillDragsAfterFingersThatItHeardOnlyHalfOf) {
    stage.show();
    // Pressed before the sprite exists, so it hears only the release. Further down it is the other
    // way round: the sprite's scene is covered when the finger lifts. A plain drag must work after
    // both.
    stage.press({10, 10});
    VyxGestureSprite* sprite = addSprite();
    stage.release({10, 10});
    stage.drag(kHome, {410, 400});
    EXPECT_EQ(sprite->x(), 410);

    stage.press({10, 10});
    director().pushScene(make<Scene>());
    stage.tick();
    stage.release({10, 10});
    director().popScene();
    stage.tick();
    stage.drag({410, 400}, {420, 400});
    EXPECT_EQ(sprite->x(), 420);
}

TEST_F(GestureSprite, DraggingAndTouchCanBeSwitchedOffAndOn) {
    VyxGestureSprite* sprite = freshSprite();
    sprite->SetMoveOff(true);
    stage.drag(kHome, {500, 500});
    // Moving is allowed again before touch goes off, so the second drag tests that switch alone.
    sprite->SetMoveOff(false);
    sprite->setTouchEnabled(false);
    stage.drag(kHome, {500, 500});
    EXPECT_EQ(sprite->position(), kHome);

    sprite->setTouchEnabled(true);
    sprite->registerWithTouchDispatcher();
    stage.drag(kHome, {500, 500});
    EXPECT_THAT(sprite->position(), IsNear(500, 500));
}

TEST_F(GestureSprite, CloseButtonsAreCountedHiddenTogetherAndCloseOnlyWhileShown) {
    settings().setInt("GestureTag", 41);
    VyxGestureSprite::ReloadGestures();
    // Held here because the last tap takes this sprite out of the scene.
    const RefPtr<VyxGestureSprite> first = freshSprite();
    EXPECT_EQ(VyxGestureSprite::create("no such picture.png", "Icon-Small.png"), nullptr);
    addSprite({100, 100})->RemoveParent();
    VyxGestureSprite* third = addSprite({800, 100});
    // Reloading restarts the count despite the stored 41. The failed create used up no number,
    // while the removed sprite's 2 is not given out again.
    EXPECT_EQ(first->tag(), 1);
    EXPECT_EQ(third->tag(), 3);

    third->HideCloseButton();
    EXPECT_FALSE(stage.sees("Icon-Small.png"));
    // A tap where the hidden button lies must not close the first sprite, or fewer than two
    // buttons would be found below.
    stage.tap(kOnCloseButton);
    first->ShowCloseButton();
    stage.tap(kHome);
    EXPECT_THAT(stage.inSight("Icon-Small.png"), SizeIs(2));

    stage.tap(kOnCloseButton);
    EXPECT_THAT(stage.findAll("EP_YES.png"), ElementsAre(third));
}

TEST_F(GestureSprite, ACounterAtItsLimitStartsAgainFromOne) {
    // One more would overflow an int, so the count goes back to 1 and is stored so. Hiding,
    // showing and closing must still reach a sprite numbered this way.
    settings().setInt("GestureTag", std::numeric_limits<int>::max());
    VyxGestureSprite* sprite = freshSprite();
    EXPECT_EQ(sprite->tag(), 1);
    EXPECT_EQ(settings().getInt("GestureTag"), 1);

    sprite->HideCloseButton();
    EXPECT_FALSE(stage.sees("Icon-Small.png"));
    sprite->ShowCloseButton();
    stage.tap(kOnCloseButton);
    EXPECT_THAT(stage.findAll("EP_YES.png"), IsEmpty());
}

}  // namespace
}  // namespace shopday
