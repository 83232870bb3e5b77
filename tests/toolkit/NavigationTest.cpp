/*
 * Puts a red scene on stage, replaces it with a blue or red one, and judges the change by a small
 * picture of the window. Five sampled points become five letters, which the tests compare with
 * what should be old, new or black at that moment. Time is counted in frames of a sixtieth of a
 * second, and the first frame after the call is the transition's start.
 */
#include <set>

#include "support/Game.h"
#include "support/Matchers.h"
#include "toolkit/VyxNavigation.h"

namespace shopday {
namespace {

using enum VyxTransition;

// Values 0 to 33 are transitions; this number itself is the first value past them.
constexpr int kTransitions = 34;
constexpr Color kOld{255, 0, 0};
constexpr Color kNew{0, 0, 255};

// A plain colour with a green patch, so that a picture that moves differs from one that is uncovered.
Scene* sceneIn(Color color) {
    auto* scene = make<Scene>();
    scene->addChild(make<ColorLayer>(color));
    auto* patch = make<ColorLayer>(Color{0, 255, 0});
    patch->setSize({150, 150});
    patch->setPosition(color == kOld ? Point{300, 200} : Point{600, 450});
    scene->addChild(patch);
    return scene;
}

Image thumbnail() { return director().capture(*director().runningScene(), {128, 96}).value(); }

// The middle of the window's edges and the centre, as 'o' for old, 'n' for new, '-' for black and '?' for a mix;
// in the order left, right, bottom, top, centre.
std::string glance() {
    const Image seen = thumbnail();
    std::string letters;
    for (const Point at : {Point{3, 52}, {124, 52}, {68, 3}, {68, 92}, {68, 44}}) {
        const Color pixel = pixelAt(seen, at);
        letters += Value(pixel, LooksLike(kOld))     ? 'o'
                   : Value(pixel, LooksLike(kNew))   ? 'n'
                   : Value(pixel, LooksLike(kBlack)) ? '-'
                                                     : '?';
    }
    return letters;
}

TEST(Navigation, EveryTransitionLeadsFromTheOldSceneToTheSqueezedNewOneInItsOwnWay) {
    Game game;
    game.squeeze();
    std::set<std::string> looks;
    for (int value = 0; value < kTransitions; ++value) {
        SCOPED_TRACE(value);
        const auto transition = static_cast<VyxTransition>(value);
        // Held here so that its count can be read after the change; 1 then means that nothing else
        // still holds the old scene.
        const RefPtr<Scene> outgoing = game.show(sceneIn(kOld));
        Scene* incoming = sceneIn(kNew);
        VyxNavigation::presentView(incoming, transition, 2);
        game.tick();
        // The squeeze leaves a black strip along the bottom, hence the dash in third place.
        EXPECT_EQ(glance(), transition == None ? "nn-nn" : "oo-oo");

        // Two seconds are 120 frames and the first stands at zero, so this is 47 / 120 of the way.
        // The 72 frames that follow reach 119 / 120, still in transition, and one more ends it.
        game.tick(47);
        const Image seen = thumbnail();
        // The raw pixels serve as the key, so two transitions that look alike would leave the set
        // short of 34.
        looks.emplace(reinterpret_cast<const char*>(seen.pixels.data()), seen.pixels.size() * sizeof(Color));
        game.tick(72);
        EXPECT_EQ(director().isInTransition(), transition != None);
        EXPECT_THAT(glance(), Not(HasSubstr("o")));

        game.tick();
        EXPECT_EQ(glance(), "nn-nn");
        EXPECT_EQ(director().runningScene(), incoming);
        EXPECT_FLOAT_EQ(incoming->scaleY(), 0.9f);
        EXPECT_EQ(outgoing->referenceCount(), 1);
    }
    EXPECT_EQ(looks.size(), kTransitions);
}

TEST(Navigation, TransitionsComeFromTheSideTheyAreNamedFor) {
    // A dot accepts any letter. In "noooo" the new scene has reached the left edge but not yet the
    // centre.
    const std::pair<VyxTransition, const char*> twoFifthsThrough[]{
        {MoveInFromLeft, "noooo"},    {MoveInFromRight, "onooo"},
        {MoveInFromBottom, "oonoo"},  {MoveInFromTop, "ooono"},
        {SlideInFromLeft, "nooo."},   {SlideInFromRight, "onoo."},
        {SlideInFromBottom, "..no."}, {SlideInFromTop, "..on."},
        {WipeHorizontal, "noooo"},    {WipeVertical, "ooono"},
        {WipeOutwards, "oooon"},      {WipeInwards, "nnnno"},
        {WipeClockwise, "onon."},     {WipeCounterClockwise, "noooo"},
        {TilesUpwards, "..no."},      {TilesDownwards, "..on."},
        {PageTurn, "on..."},
    };
    Stage stage;
    for (const auto& [transition, pattern] : twoFifthsThrough) {
        stage.show(sceneIn(kOld));
        VyxNavigation::presentView(sceneIn(kNew), transition, 1);
        // With the first frame at zero, this is 24 / 60, or two fifths.
        stage.tick(25);
        EXPECT_THAT(glance(), MatchesRegex(pattern)) << static_cast<int>(transition);
    }
}

TEST(Navigation, InputWaitsUntilTheTransitionEndsOrIsCutShort) {
    Stage stage;
    int keys = 0;
    const auto listeningScene = [&] {
        Scene* scene = sceneIn(kNew);
        scene->listen<KeyListener>()->released = [&](Key) { ++keys; };
        return scene;
    };
    stage.show(listeningScene());

    // Scene changes go on under a pause, or its resume button could never be reached.
    VyxNavigation::pause();
    VyxNavigation::presentView(listeningScene(), CrossFade, 1);
    // During the change neither scene may hear a key, though both listen.
    stage.backKey();
    stage.backKey();
    EXPECT_EQ(keys, 0);
    stage.wait(1s);
    stage.backKey();
    EXPECT_EQ(keys, 1);

    VyxNavigation::presentView(sceneIn(kOld), CrossFade, 1);
    stage.wait(0.5s);
    // Cuts the fade short halfway. The red scene has no listener, so the second count must come
    // from the scene shown here.
    VyxNavigation::presentView(listeningScene());
    stage.tick();
    EXPECT_EQ(glance(), "nnnnn");
    stage.backKey();
    EXPECT_EQ(keys, 2);
}

TEST(Navigation, AValueThatNamesNoTransitionLeavesTheSceneInPlace) {
    Stage stage;
    const Scene* scene = stage.show();
    for (const int value : {-1, kTransitions}) {
        VyxNavigation::presentView(make<Scene>(), static_cast<VyxTransition>(value), 1);
        stage.tick();
        EXPECT_EQ(director().runningScene(), scene);
    }
}

}  // namespace
}  // namespace shopday
