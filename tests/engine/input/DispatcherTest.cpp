/*
 * Sends touches and keys through the dispatcher and notes which listeners hear them. Most tests
 * record letters, a capital for a beginning and a small one for an end, so a string such as ABCbc
 * shows the order and who took the touch.
 */
#include "support/Matchers.h"

namespace shopday {
namespace {

struct Input : Test {
    Node* addNode(int z = 0) {
        auto* node = make<Node>();
        scene->addChild(node, z);
        return node;
    }
    // Notes its name in capitals when a touch begins, and in small letters when it ends.
    TouchListener* listen(Node* node, char name, bool takes = true) {
        auto* listener = node->listen<TouchListener>();
        // Name and answer are copied, since the handlers run long after listen() has returned.
        listener->began = [=, this](const Touch&) {
            notes += static_cast<char>(std::toupper(name));
            return takes;
        };
        listener->ended = [=, this](const Touch&) { notes += name; };
        return listener;
    }
    std::string notesOfATap() {
        stage.tap({5, 5});
        return std::exchange(notes, {});
    }

    Stage stage;
    Scene* scene = stage.show();
    std::string notes;
};

// The order is the node with z 1, then those with z 0, the later one first, then the scene itself,
// then its child with z -1. The first listener declines, so its swallowing has no effect and it
// hears no end. Once the one named c swallows, those behind it are no longer asked. Pausing the
// director changes nothing.
TEST_F(Input, ListenersAreAskedFrontToBackUntilOneSwallows) {
    listen(addNode(1), 'a', false)->swallows = true;
    listen(addNode(-1), 'e');
    listen(scene, 'd');
    TouchListener* middle = listen(addNode(), 'c');
    listen(addNode(), 'b');
    EXPECT_EQ(notesOfATap(), "ABCDEbcde");
    middle->swallows = true;
    EXPECT_EQ(notesOfATap(), "ABCbc");
    director().pause();
    EXPECT_EQ(notesOfATap(), "ABCbc");
}

TEST_F(Input, AHandlerMayRemoveAndAddNodesAndListeners) {
    TouchListener* back = listen(scene, 'c');
    Node* middle = addNode();
    listen(middle, 'b');
    Node* front = addNode();
    // This replaces the handler that would note a capital, so an empty string shows that neither
    // the removed listeners nor the new one heard any part of the drag.
    listen(front, 'a')->began = [&](const Touch&) {
        front->removeFromParent();
        middle->removeFromParent();
        scene->removeListener(back);
        listen(scene, 'n');
        return true;
    };
    stage.drag({5, 5}, {9, 9});
    EXPECT_EQ(notes, "");
    EXPECT_EQ(notesOfATap(), "Nn");
}

TEST_F(Input, SwitchedOffItStillEndsATouchUnderWay) {
    listen(scene, 'a');
    stage.press({5, 5}, 1);
    dispatcher().setEnabled(false);
    stage.release({5, 5}, 1);
    // The two letters come from the press before and the release after the switch; the tap adds
    // none.
    EXPECT_EQ(notesOfATap(), "Aa");
}

TEST_F(Input, AllAtOnceListenersGetTheUnswallowedFingersTogetherEachWithItsOwnPast) {
    auto* swallower = scene->listen<TouchListener>();
    swallower->swallows = true;
    // Takes finger 1 alone, which must therefore be missing from what the other listener gets.
    swallower->began = [](const Touch& touch) { return touch.finger == 1; };
    std::vector<Touch> moved;
    // Keeps the latest call only.
    scene->listen<MultiTouchListener>()->moved = [&](auto touches) { moved.assign(touches.begin(), touches.end()); };

    dispatcher().dispatch(TouchPhase::Began, std::vector<Touch>{{0, {10, 0}}, {1, {20, 0}}, {2, {30, 0}}});
    stage.move({11, 0}, 0);
    // Finger 3 never began, so it is left out. The earlier place of finger 0 is 11 from its own
    // move, while finger 2 still has 30 from its beginning.
    dispatcher().dispatch(TouchPhase::Moved, std::vector<Touch>{{0, {12, 0}}, {1, {22, 0}}, {2, {32, 0}}, {3, {}}});
    EXPECT_THAT(moved, ElementsAre(FieldsAre(0, Point{12, 0}, Point{11, 0}), FieldsAre(2, Point{32, 0}, Point{30, 0})));
}

TEST_F(Input, ALayerHearsAKeyOnceAndOnlyWhileItsKeyboardIsOn) {
    struct Counter : Layer {
        void handleKeyReleased(engine::Key) override { ++keys; }
        int keys = 0;
    };
    auto* layer = make<Counter>();
    scene->addChild(layer);
    // Asked for twice in different ways, the keys must still arrive once.
    layer->listenToKeys();
    layer->setKeyboardEnabled(true);
    stage.backKey();
    layer->setKeyboardEnabled(false);
    stage.backKey();
    EXPECT_EQ(layer->keys, 1);
}

}  // namespace
}  // namespace shopday
