/*
 * Runs the toolkit's actions inside sequences, and steps the clock to just before and then onto
 * the moment when they should act.
 */
#include "engine/action/Actions.h"
#include "support/Matchers.h"
#include "toolkit/NodeActions.h"

namespace shopday {
namespace {

TEST(NodeActions, TagAndOrderChangeWhenTheSequenceReachesThem) {
    Stage stage;
    Scene* scene = stage.show();
    auto* node = make<Node>();
    scene->addChild(node);
    scene->addChild(make<Node>());
    node->run(sequence(delay(1), TagChangeAction::create(7), LocalZOrderAction::create(2),
                       GlobalZOrderAction::create(3), delay(1)));

    // One second is 60 frames: after 59 the tag is still unset, and on the 60th all three changes
    // come together. The second delay is still to run then, so they do not wait for the sequence's
    // end.
    stage.tick(59);
    EXPECT_EQ(node->tag(), Node::kNoTag);
    stage.tick();
    EXPECT_EQ(node->tag(), 7);
    EXPECT_EQ(scene->children().back(), node);
    EXPECT_EQ(node->globalZ(), 3);
}

TEST(NodeActions, ASoundLastsAsLongAsItsActionEvenInACopy) {
    Stage stage;
    Scene* scene = stage.show();
    scene->run(
        sequence(SoundEffectAction::create("button.m4a", 2, 0), SoundEffectAction::create("Spit.m4a", 9, 1))->clone());

    stage.wait(1.9s);
    EXPECT_THAT(stage.outside.sounding, ElementsAre(Pair(_, "button.m4a")));
    EXPECT_THAT(stage.loops(), IsEmpty());
    // The first sound is gone because its action stopped it when its 2 seconds were up, and the
    // next began in the same frame.
    stage.wait(0.1s);
    EXPECT_THAT(stage.outside.sounding, ElementsAre(Pair(_, "Spit.m4a")));
    EXPECT_THAT(stage.loops(), ElementsAre("Spit.m4a"));
    scene->stopAllActions();
    EXPECT_THAT(stage.outside.sounding, IsEmpty());
}

}  // namespace
}  // namespace shopday
