/*
 * Starts effects on a node with a known place and scale, and compares it at chosen moments with
 * what duration and delay should give. Some effects ignore one of the two, so the tests pass
 * numbers that tell the cases apart.
 */
#include "support/Matchers.h"
#include "toolkit/VyxActionEffects.h"

namespace shopday {
namespace {

using enum ActionEffects;

constexpr Point kHome{100, 200};

class Effects : public Test {
protected:
    Node* start(ActionEffects effect, float duration, float delay) {
        auto* node = make<Node>();
        node->setPosition(kHome);
        // Not 1, so that an effect that ends at full scale shows a change.
        node->setScale(0.6f);
        scene->addChild(node);
        VyxActionEffects::VyxEntryAction(node, duration, delay, effect);
        return node;
    }

    static Point scaleOf(const Node* node) { return {node->scaleX(), node->scaleY()}; }

    Stage stage;
    Scene* scene = stage.show();
};

TEST_F(Effects, EntrancesAndExitsWaitThenCrossOneWindow) {
    // One window is 1024 by 768: from (100, 200) the top place is at 200 + 768 = 968 and the left
    // one at 100 - 1024 = -924.
    const struct {
        ActionEffects effect;
        Point from, to;
        bool swingsOut;  // past one end of the way; a bounce never does
    } cases[]{
        {FromTop, {100, 968}, kHome, true},   {FromBottom, {100, -568}, kHome, true},
        {FromLeft, {-924, 200}, kHome, true}, {FromRight, {1124, 200}, kHome, false},
        {ExitTop, kHome, {100, 968}, true},   {ExitBottom, kHome, {100, -568}, true},
        {ExitLeft, kHome, {-924, 200}, true}, {ExitRight, kHome, {1124, 200}, true},
    };
    for (const auto& [effect, from, to, swingsOut] : cases) {
        SCOPED_TRACE(static_cast<int>(effect));
        const Node* node = start(effect, 1, 0.5f);
        EXPECT_THAT(node->position(), IsNear(from));
        stage.wait(0.5s);
        EXPECT_THAT(node->position(), IsNear(from));

        // The end of the way that is off the window. A node farther from it than the whole way has
        // swung past home, with 1 allowed for rounding.
        const Point outside = from == kHome ? to : from;
        bool wentPastHome = false;
        for (int frame = 0; frame < 60; ++frame) {
            stage.tick();
            wentPastHome |= distance(node->position(), outside) > distance(from, to) + 1;
        }
        EXPECT_EQ(wentPastHome, swingsOut);
        EXPECT_THAT(node->position(), IsNear(to));
    }
}

TEST_F(Effects, SquashStretchIgnoresItsDelayAndEndsAtTheDesignScale) {
    const Node* node = start(SquashStretch, 0.5f, 2);
    // Three steps of a full duration each. Had the delay of 2 counted, the scale would still be
    // 0.6 at the last check, 1.5 seconds in.
    for (const Point scale : {Point{0.9f, 1}, Point{1, 0.9f}, Point{1, 1}}) {
        stage.wait(0.5s);
        EXPECT_THAT(scaleOf(node), IsNear(scale));
    }
}

TEST_F(Effects, PulseKeepsItsDelay) {
    const Node* node = start(Pulse, 0.5f, 0.5f);
    // The first check falls at the end of the delay; the growth then takes two durations, 0.2 in
    // each.
    for (const float scale : {0.6f, 0.8f, 1.0f}) {
        stage.wait(0.5s);
        EXPECT_THAT(scaleOf(node), IsNear(scale, scale));
    }
}

TEST_F(Effects, ShakeTakesItsOwnTimeAndComesBack) {
    director().setAnimationInterval(0.03f);
    const Node* node = start(Shake, 10, 0);
    for (const Point place : {Point{103, 203}, Point{100, 196}, Point{95, 200}, Point{103, 200.75f}}) {
        stage.tick();
        EXPECT_THAT(node->position(), IsNear(place));
    }
    // That makes 4 + 11 + 1 = 16 frames of 0.03, or 0.48 seconds, whatever the 10 passed in.
    stage.tick(11);
    EXPECT_THAT(node->position(), IsNear(103, 203));
    stage.tick();
    EXPECT_THAT(node->position(), IsNear(kHome));
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Effects, WithoutADurationAnEffectIsOverAtOnceAndAnUnknownOneRunsNothing) {
    Node* node = start(static_cast<ActionEffects>(11), 1, 0);
    EXPECT_EQ(node->runningActionCount(), 0);

    // Both effects run on the one node, and a single frame ends them: one brings it home, the
    // other takes its scale from 0.6 to 1.
    VyxActionEffects::VyxEntryAction(node, FromTop);
    VyxActionEffects::VyxEntryAction(node, SquashStretch);
    stage.tick();
    EXPECT_THAT(node->position(), IsNear(kHome));
    EXPECT_THAT(scaleOf(node), IsNear(1, 1));
}

}  // namespace
}  // namespace shopday
