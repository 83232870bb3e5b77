/*
 * Runs the action, timer, layer and sound helpers on a Stage and checks what came of them: node
 * positions, recorded calls, screen pixels, sounds heard. A test shows a scene, gives it work and
 * lets stage time pass with wait before it checks. Recorder is the target for callbacks and keeps
 * what it was handed, so that calls made frames later can still be examined.
 */
#include "support/Matchers.h"
#include "toolkit/VyxActions.h"
#include "toolkit/VyxImage.h"
#include "toolkit/VyxLayer.h"
#include "toolkit/VyxSound.h"
#include "toolkit/VyxString.h"
#include "toolkit/VyxTimer.h"

namespace shopday {
namespace {

// Combination can't be deduced, so callers name it. The list is read inside applyWithVariableList,
// hence va_end only after that returns.
template <class Combination>
Action* fromList(Action* first, ...) {
    std::va_list more;
    va_start(more, first);
    Action* action = Combination::applyWithVariableList(first, more);
    va_end(more);
    return action;
}

struct Recorder : Node {
    void count() { ++calls; }
    void note(Node* node, void* data) { noted = {node, data}; }
    // The cast is unchecked: the object sent here has to be a String.
    void read(Ref* object) { text = VyxString::fetchstring(static_cast<String*>(object)); }

    int calls = 0;
    std::pair<Node*, void*> noted;
    std::string text;
};

TEST(VyxActions, ListsEndAtTheirFirstNull) {
    Stage stage;
    Action* const end = nullptr;
    const auto step = [](float x) { return VyxMoveBy::applyMove(1, x, 0); };
    // A step past the null would show in the position: 1 + 10 gives 11, with the last step 111.
    // The durations tell the two kinds apart, 1 + 1 in sequence and 1 side by side. RefPtr keeps
    // the action readable after it has finished.
    const struct {
        RefPtr<Action> action;
        float seconds;
    } cases[]{
        {VyxSequence::applySequence(step(1), step(10), nullptr, step(100)), 2},
        {fromList<VyxSequence>(step(1), step(10), end, step(100)), 2},
        {VyxSpawn::applySpawn(step(1), step(10), nullptr, step(100)), 1},
        {fromList<VyxSpawn>(step(1), step(10), end, step(100)), 1},
    };
    for (const auto& [action, seconds] : cases) {
        Scene* scene = stage.show();
        scene->run(action);
        stage.wait(3s);
        EXPECT_EQ(action->duration(), seconds);
        EXPECT_THAT(scene->position(), IsNear(11, 0));
    }
}

TEST(VyxActions, RotateToTurnsByItsAngleAndFramesShowInOrder) {
    Stage stage;
    Sprite* sprite = VyxImage::imageAdd(stage.show(), "play.png");
    const std::vector<std::string> pictures{"EP_YES.png", "EP_NO.png", "EP_Level.png"};
    sprite->setRotation(30);
    sprite->run(VyxRotateTo::applyRotate(0.3f, 90));
    sprite->run(VyxFrameAnimation::applyFrame(0.1f, pictures));
    // The checks fall mid-frame, at 0.05, 0.15 and 0.25 s, clear of the changes at 0.1 and 0.2.
    // The loop ends at 0.3 s, when both actions are due to be done.
    for (const std::string& picture : pictures) {
        stage.wait(0.05s);
        EXPECT_EQ(stage.nameOf(sprite), picture);
        stage.wait(0.05s);
    }
    // The angle is added to the one the sprite had: 30 + 90.
    EXPECT_FLOAT_EQ(sprite->rotation(), 120);
    EXPECT_EQ(sprite->runningActionCount(), 0);
}

TEST(VyxActions, CallsGetTheirArgumentsEvenFramesLater) {
    Stage stage;
    Scene* scene = stage.show();
    // The recorder is in no scene, so this reference keeps it alive until the delayed calls come.
    const RefPtr<Recorder> recorder = make<Recorder>();
    int data = 0;
    scene->run(VyxSequence::applySequence(
        VyxDelayTime::applyDelayTime(0.1f),
        VyxRepeat::applyRepeat(VyxCallFunc::create(recorder.get(), &Recorder::count), 2),
        VyxCallFuncND::create(recorder.get(), &Recorder::note, &data),
        VyxCallFuncO::create(recorder.get(), &Recorder::read, VyxString::stringWithFormat("X %02d", 7))));
    stage.wait(0.2s);
    EXPECT_EQ(recorder->calls, 2);
    // The node passed on is the one that runs the action, not the callback's target.
    EXPECT_THAT(recorder->noted, Pair(scene, &data));
    EXPECT_EQ(recorder->text, "X 07");
}

TEST(VyxTimer, RepeatsAfterItsDelayAndStandsStillWhilePaused) {
    Stage stage;
    auto* recorder = make<Recorder>();
    const RefPtr<Recorder> held = recorder;
    stage.show()->addChild(recorder);
    // Calls are due at 1.0, 1.1 and 1.2 s: one after the delay, then two repeats 0.1 apart. The
    // pause comes after the first, and the last wait is long enough to reveal a fourth.
    VyxTimer::VyxSchedule(recorder, &Recorder::count, 0.1f, 2, 1.0f);
    stage.wait(1s);
    VyxTimer::VyxPauseSchedulerAndActions(recorder);
    stage.wait(1s);
    EXPECT_EQ(recorder->calls, 1);
    VyxTimer::VyxResumeSchedulerAndActions(recorder);
    stage.wait(1s);
    EXPECT_EQ(recorder->calls, 3);
}

TEST(VyxLayer, AColourSheetTakesLowBytesAndCoversItsSize) {
    Stage stage;
    Scene* scene = stage.show();
    VyxLayer::layerAdd(scene, 0, 0, 200, 255);
    // Low bytes: 456 gives 200, 256 gives 0 and -1 gives 255, so the patch is opaque red. The two
    // pixels lie either side of its top edge at y 50.
    const Layer* patch = VyxLayer::layerAdd(scene, 256 + 200, 256, 0, -1, 100, 50);
    const Image picture = stage.screenshot();
    EXPECT_THAT(pixelAt(picture, {95, 45}), LooksLike(Color{200, 0, 0}));
    EXPECT_THAT(pixelAt(picture, {95, 55}), LooksLike(Color{0, 0, 200}));
    EXPECT_TRUE(VyxLayer::checkHidden(patch));
}

TEST(VyxSound, LoopsOnlyWhenAsked) {
    Stage stage;
    VyxSound::playMusic("Title.m4a");
    VyxSound::playEffect("button.m4a");
    const EffectId loop = VyxSound::playEffect("cart.mp3", true);
    EXPECT_THAT(stage.heard(), SizeIs(3));
    EXPECT_THAT(stage.outside.looping, ElementsAre(Pair(loop, "cart.mp3")));
}

}  // namespace
}  // namespace shopday
