/*
 * Checks that actions and sprites tied to a skeleton keep step with it and can outlive it. The
 * fixture shows a puppet and hangs a hat on it; the tests play animations, attach the hat to
 * bones, and read the poses after some frames.
 */
#include "engine/action/Actions.h"
#include "support/Matchers.h"
#include "support/Puppet.h"
#include "toolkit/BoneFollowerSprite.h"
#include "toolkit/SkeletonActions.h"

namespace shopday {
namespace {

struct SkeletonActions : Test {
    Stage stage;
    // The order of these members counts: the puppet needs the stage, and the scene and the hat
    // need the puppet.
    Skeleton* puppet = showPuppet(stage);
    Node* scene = puppet->parent();
    BoneFollowerSprite* hat = BoneFollowerSprite::create("puppet.png", {{}, {8, 6}}, puppet);
};

TEST_F(SkeletonActions, SetStartsFromTheSetupPoseAndAddWaitsItsTurn) {
    puppet->play(0, "wave", false);
    stage.wait(2s);
    scene->run(sequence(SetSkeletonAnimation::create(puppet, "walk", false),
                        AddSkeletonAnimation::create(puppet, "return", true))
                   ->clone());
    // The actions cue the animations just before the skeleton's own step of the same frame.
    stage.wait(0.5s);
    EXPECT_EQ(puppet->bone("arm")->world.rotation, 90);
    EXPECT_THAT(puppet->bone("body")->world.position, IsNear(30, 0));
    stage.wait(2s);
    EXPECT_THAT(puppet->bone("body")->world.position, IsNear(270, 0));
}

TEST_F(SkeletonActions, AFollowerTakesTheBonesPoseWithItsAxesCrossed) {
    EXPECT_EQ(hat->parent(), puppet);
    EXPECT_EQ(hat->size(), (Size{8, 6}));
    hat->AttachBone("hand", 10, -5, 30, 0.25f, 0.5f);
    stage.tick();
    EXPECT_THAT(hat->position(), IsNear(130, 205));
    EXPECT_EQ(hat->rotation(), -60);
    EXPECT_EQ(hat->scaleX(), 3.5f);
    EXPECT_EQ(hat->scaleY(), 2.25f);

    // It is not a frame behind, and leaves alone what it is not to follow.
    hat->AttachBone("body");
    // Set before the next frame, so the rotation stays at the -60 taken from the hand. The offset
    // of 10 and -5 still holds for the new bone: the body at (30, 0) puts the hat at (40, -5).
    hat->CanUpdateRotation(false);
    puppet->play(0, "walk", false);
    stage.wait(0.5s);
    EXPECT_THAT(hat->position(), IsNear(40, -5));
    EXPECT_EQ(hat->rotation(), -60);

    hat->AttachBone("tail");
    stage.wait(0.5s);
    EXPECT_THAT(hat->position(), IsNear(40, -5));
    EXPECT_THAT(stage.outside.log, Contains("Argument must be non-NULL, Can not find Bone"));
}

TEST_F(SkeletonActions, AFollowerNeedsAPicture) {
    EXPECT_EQ(BoneFollowerSprite::create(nullptr, puppet), nullptr);
    EXPECT_EQ(BoneFollowerSprite::create("nowhere.png", puppet), nullptr);
    // The one child is the fixture's hat; the failed calls add nothing.
    EXPECT_THAT(puppet->children(), SizeIs(1));
}

TEST_F(SkeletonActions, ActionsAndFollowersMayOutliveTheirSkeleton) {
    const auto watched = puppet->watch();
    hat->AttachBone("body");
    stage.tick();
    // The delay makes both actions come due after the puppet's removal below.
    scene->run(sequence(delay(0.5f), SetSkeletonAnimation::create(puppet, "walk", false),
                        AddSkeletonAnimation::create(puppet, "wave", false)));
    // The hat is the puppet's child and would go with it, so it moves to the scene first. Its
    // updates go on without a skeleton, and it must keep the place it last took from the body.
    hat->removeFromParent();
    scene->addChild(hat);
    hat->scheduleUpdate();
    puppet->removeFromParent();

    stage.wait(1s);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(hat->GetBone(), nullptr);
    EXPECT_THAT(hat->position(), IsNear(100, 200));
    hat->AttachBone("arm");
    hat->ExcludedAnimationInList("walk");
    EXPECT_THAT(stage.outside.log, Contains("Invalid Animation Name"));
}

}  // namespace
}  // namespace shopday
