/*
 * Runs actions on nodes of a stage and checks them frame by frame, where 60 ticks make one second.
 * Values are read from the node itself, while calls leave letters in a string, so that one
 * comparison shows which calls came, how often and in what order. The easing curves are tested at
 * the end as plain functions, without a stage.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

struct Actions : Test {
    Sprite* addSprite() {
        auto* sprite = make<Sprite>();
        scene->addChild(sprite);
        return sprite;
    }
    engine::Action* mark(char letter) {
        return call([this, letter] { marks += letter; });
    }
    // Hands over the letters of these frames and empties the string, so the next check sees new
    // ones only.
    std::string marksIn(int frames) {
        stage.tick(frames);
        return std::exchange(marks, {});
    }

    Stage stage;
    Scene* scene = stage.show();
    Sprite* node = addSprite();
    std::string marks;
};

TEST_F(Actions, StartFromTheNodeAsTheyFindItAndEndOnTime) {
    struct Case {
        RefPtr<engine::Action> action;
        std::function<float(Node*)> reading;
        float halfWay, end;
    };
    // Each case starts at (100, 100), scale 2, rotation 350 and opacity 200. rotateTo goes the
    // short way, 40 degrees on to 390 and not back to 30. The single jump is at its top halfway,
    // 150 + 50 = 200, while the double jump is then between its two arcs, at 200 with no height
    // added. The sequence is at 0 after 0.25 s, and at 0.5 s a third of its second move is done,
    // which gives 10.
    const Case cases[]{
        {moveTo(1, {300, 0}), &Node::x, 200, 300},
        {moveBy(1, {300, 0}), &Node::x, 250, 400},
        {jumpTo(1, {0, 200}, 50, 1), &Node::y, 200, 200},
        {jumpBy(1, {0, 200}, 50, 2), &Node::y, 200, 300},
        {scaleTo(1, 0, 4), &Node::scaleY, 3, 4},
        {scaleBy(1, 4, 4), &Node::scaleX, 5, 8},
        {rotateTo(1, 30), &Node::rotation, 370, 390},
        {rotateBy(1, -720), &Node::rotation, -10, -370},
        {fadeOut(1), &Node::opacity, 100, 0},
        {ease(powerIn(2), moveBy(1, {100, 0})), &Node::x, 125, 200},
        {repeat(moveBy(0.25f, {10, 0}), 4), &Node::x, 120, 140},
        {spawn(moveBy(0.25f, {10, 0}), moveBy(1, {100, 0})), &Node::x, 160, 210},
        {sequence(moveTo(0.25f, {0, 0}), moveBy(0.75f, {30, 0})), &Node::x, 10, 30},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        node->setPosition({100, 100});
        node->setScale(2);
        node->setRotation(350);
        node->setOpacity(200);
        node->run(each.action);
        stage.tick(30);
        EXPECT_NEAR(each.reading(node), each.halfWay, 0.01);
        // Frame 59 must still find the action running and frame 60 must end it, so an end one
        // frame early or late fails.
        stage.tick(29);
        EXPECT_EQ(node->runningActionCount(), 1);
        stage.tick();
        EXPECT_FLOAT_EQ(each.reading(node), each.end);
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(Actions, MovesAndJumpsAddUpWithEachOtherAndWithAPositionSetMeanwhile) {
    node->run(moveTo(1, {100, 0}));
    node->run(jumpBy(0.5f, {0, 40}, 80, 1));
    stage.tick(10);
    // A running action adds its own steps to the position and doesn't overwrite it: 100 + 7 across
    // and 40 + 3 up give (107, 43).
    node->setPosition(node->position() + Point{7, 3});
    stage.wait(1s);
    EXPECT_THAT(node->position(), IsNear(107, 43));
}

TEST_F(Actions, WaitUntilTheirNodeIsOnStage) {
    // No parent holds this node yet, so the RefPtr has to keep it alive through the 60 frames.
    const RefPtr<Node> late = make<Node>();
    late->run(sequence(delay(0.5f), mark('a')));
    EXPECT_EQ(marksIn(60), "");
    scene->addChild(late);
    EXPECT_EQ(marksIn(29), "");
    EXPECT_EQ(marksIn(1), "a");
}

TEST_F(Actions, EveryCallComesOnceHoweverShortTheStepsAround) {
    node->run(sequence(mark('a'), repeat(sequence(delay(0.001f), mark('b')), 3), spawn(mark('c'), delay(0.1f)),
                       ease(elasticOut(), moveBy(0.1f, {1, 1})), mark('d')));
    // The three delays take 0.003 s together, so a single frame of about 0.017 s must get through
    // all of them and still make each call once. The last mark waits for the 0.1 s delay in the
    // spawn and the 0.1 s move.
    EXPECT_EQ(marksIn(1), "abbbc");
    EXPECT_EQ(marksIn(60), "d");
}

TEST_F(Actions, ForeverLosesNoTimeBetweenRoundsAndDoesNotHangOnAnInstant) {
    node->run(repeatForever(sequence(delay(0.04f), mark('a'))));
    // 600 frames are 10 s, and 10 / 0.04 = 250. If each round waited for a full frame it would
    // take 3 frames, or 0.05 s, and only 200 would fit.
    EXPECT_EQ(marksIn(600).size(), 250);
    node->stopAllActions();
    // A round without length could repeat endlessly within one frame, so it gets one round per
    // frame.
    node->run(repeatForever(mark('b')));
    EXPECT_EQ(marksIn(3), "bbb");
}

TEST_F(Actions, ACallMayStopItsOwnActionOrRemoveItsNode) {
    for (const auto ending : {&Node::stopAllActions, &Node::removeFromParent}) {
        node = addSprite();
        // The ending comes in the middle of the spawn, so neither the rest of the sequence, nor
        // its neighbour, nor the separate action started next may run any more.
        node->run(repeatForever(spawn(sequence(mark('a'), callWithNode(ending), mark('x')), mark('y'))));
        node->run(mark('z'));
        EXPECT_EQ(marksIn(5), "a");
    }
}

TEST_F(Actions, OneActionMayRunOnTwoNodes) {
    Node* other = addSprite();
    // Both nodes share this object, so how far each has come can't be kept in it.
    engine::Action* step = sequence(moveBy(0.1f, {5, 0}), hide());
    node->run(step);
    other->run(step);
    stage.wait(0.1s);
    for (const Node* each : std::array<Node*, 2>{node, other}) {
        EXPECT_EQ(each->x(), 5);
        EXPECT_FALSE(each->isVisible());
    }
}

TEST_F(Actions, AnAnimationShowsEachPictureInTurnAndKeepsTheLast) {
    node->run(animate({{"Wave_1.png", "Wave_2.png", "play.png"}, 0.1f}));
    std::map<std::string, int> framesShown;
    for (int frame = 1; frame < 60; ++frame) {
        stage.tick();
        ++framesShown[stage.nameOf(node)];
    }
    // Frames 1 to 5 show the first picture, 6 to 11 the second and 12 to 59 the last. The map
    // sorts capitals before small letters, hence this order.
    EXPECT_THAT(framesShown, ElementsAre(Pair("Wave_1.png", 5), Pair("Wave_2.png", 6), Pair("play.png", 48)));
    EXPECT_EQ(node->size(), textures().load("play.png")->size());
}

TEST_F(Actions, AnEasedMoveOvershootsAndComesBack) {
    node->run(ease(backOut, moveTo(1, {100, 0})));
    stage.wait(0.6s);
    EXPECT_NEAR(node->x(), 110, 0.5);
    stage.wait(0.4s);
    EXPECT_EQ(node->x(), 100);
}

TEST(Easing, EveryCurveLeadsFromZeroToOneWithoutAJump) {
    const Easing curves[]{backIn,     backOut,     backInOut,     bounceIn,    bounceOut,    bounceInOut,
                          powerIn(3), powerOut(2), powerInOut(2), elasticIn(), elasticOut(), elasticInOut(0)};
    // A power of two, so the float sums are exact and the last step lands on 1.
    constexpr float kStep = 1.0f / 4096;
    for (const Easing& curve : curves) {
        SCOPED_TRACE(&curve - curves);
        EXPECT_NEAR(curve(0), 0, 1e-6);
        EXPECT_NEAR(curve(1), 1, 1e-6);
        // NaN fails this check too, which matters for the elastic curve with a period of 0.
        for (float t = 0; t < 1; t += kStep) ASSERT_NEAR(curve(t), curve(t + kStep), 0.02) << t;
    }
}

}  // namespace
}  // namespace shopday
