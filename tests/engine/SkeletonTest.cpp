/*
 * Plays animations on a puppet skeleton and reads back where its bones end up, in numbers and in
 * one test also in pixels. After play() or queue() the tests let the stage's time run with tick()
 * or wait() before they look at a pose. The last test writes broken files into the stage's folder
 * and expects an error that names the file, and no skeleton.
 */
#include "support/Matchers.h"
#include "support/Puppet.h"

namespace shopday {
namespace {

struct SkeletonTest : Test {
    const Pose& pose(const char* bone) const { return puppet->bone(bone)->world; }

    Stage stage;
    // Declared after the stage, because members are initialised in this order and showPuppet()
    // works on the stage.
    Skeleton* puppet = showPuppet(stage);
};

TEST_F(SkeletonTest, ParentsCarryTheirChildrenAndThePicturesOnThem) {
    EXPECT_THAT(pose("hand").position, IsNear(120, 210));
    EXPECT_EQ(pose("hand").rotation, 90);
    EXPECT_EQ(pose("hand").scale, (Point{2, 3}));

    // The stick stands upright on the hand, 30 wide and 40 long.
    const Image seen = Stage::screenshot();
    // With the hand at (120, 210) the stick covers x from 105 to 135 and y from 210 to 250. All
    // the points here and below lie 4 from an edge, so a small slip in place, size or turn shows.
    for (const Point inside : {Point{109, 214}, {131, 246}}) EXPECT_THAT(pixelAt(seen, inside), LooksLike(kRed));
    for (const Point beside : {Point{120, 206}, {120, 254}, {101, 230}}) {
        EXPECT_THAT(pixelAt(seen, beside), LooksLike(kBlack));
    }

    // Mirrored, the arm still points upwards.
    puppet->play(0, "turn", true);
    stage.tick();
    EXPECT_THAT(pose("hand").position, IsNear(90, 205));
}

TEST_F(SkeletonTest, KeyframesHoldAtTheEndsAndBlendBetween) {
    puppet->play(0, "wave", false);
    // The samples fall at 0.25 s, 0.5 s and so on up to 1.75 s. The angle stays 0 until 0.5 s,
    // then grows by 60 a second, so 0.75 s gives 15, and holds at 60 from 1.5 s.
    for (const float rotation : {0, 0, 15, 30, 45, 60, 60}) {
        stage.wait(0.25s);
        EXPECT_NEAR(pose("arm").rotation, rotation, 0.01);
    }
    puppet->resetPose();
    EXPECT_THAT(pose("hand").position, IsNear(120, 210));
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheEndOfTheRound) {
    puppet->play(0, "walk", true);
    stage.wait(2.25s);
    // The walk covers 60 a second and starts over each second: 2.25 s is 0.25 s into the third
    // round, which gives 15.
    EXPECT_THAT(pose("body").position, IsNear(15, 0));

    puppet->queue(0, "return", false);
    puppet->queue(0, "wave", false);
    stage.wait(0.5s);
    EXPECT_THAT(pose("body").position, IsNear(45, 0));
    stage.wait(0.75s);
    // Now 3.5 s have passed. The return began at 3 s, when the round ended, and not at 2.25 s,
    // when it was queued.
    EXPECT_THAT(pose("body").position, IsNear(270, 0));
    stage.wait(5s);
    EXPECT_THAT(pose("body").position, IsNear(240, 0));

    // However long ago the track ran out, the next one starts at its beginning.
    puppet->queue(0, "walk", false);
    stage.wait(0.5s);
    EXPECT_THAT(pose("body").position, IsNear(30, 0));
}

TEST_F(SkeletonTest, PlayingReplacesOneTrackAndTheHigherTrackWins) {
    puppet->queue(1, "wave", false);
    puppet->queue(1, "turn", false);
    // Drops what track 1 was playing and had queued, so the turn never comes.
    puppet->play(1, "return", false);
    puppet->play(0, "walk", true);
    puppet->play(2, "wave", false);
    // An unknown name is reported and leaves the return running on its track.
    puppet->play(1, "fly", false);
    stage.wait(3s);
    EXPECT_THAT(pose("body").position, IsNear(240, 0));
    EXPECT_EQ(pose("body").scale, (Point{2, 1}));
    EXPECT_EQ(pose("arm").rotation, 60);
    EXPECT_THAT(stage.outside.errors, ElementsAre(HasSubstr("fly")));
}

TEST_F(SkeletonTest, AMalformedFileIsNamedAndGivesNoSkeleton) {
    const std::pair<std::string, const char*> cases[]{
        {"bad.json", R"({"bones": [)"},
        {"bad.json", R"([])"},
        {"bad.json", R"({"bones": [{"name": "a", "position": [1]}]})"},
        {"bad.json", R"({"bones": [{"name": "a", "parent": "a"}]})"},
        {"bad.json", R"({"bones": [{"name": "a"}, {"name": "a"}]})"},
        {"bad.json", R"({"bones": [{"name": "a", "region": "hat"}]})"},
        {"bad.json", R"({"bones": [], "animations": {"nod": {"head": []}}})"},
        {"bad.json", R"({"bones": [{"name": "a"}], "animations": {"nod": {"a": [{"time": 1}, {"time": 0}]}}})"},
        {"bad.atlas", ""},
        {"bad.atlas", R"({"picture": "nowhere.png", "regions": {}})"},
        {"bad.atlas", R"({"picture": "puppet.png", "regions": {"stick": [30, 0, 20, 10]}})"},
        {"bad.atlas", R"({"picture": "puppet.png", "regions": {"stick": [30, 10, -20, 5]}})"},
    };
    for (const auto& [file, content] : cases) {
        stage.outside.errors.clear();
        stage.folder.write(file, content);
        const auto data =
            file == "bad.json" ? SkeletonData::read(file, "puppet.atlas") : SkeletonData::read("puppet.json", file);
        EXPECT_EQ(Skeleton::create(data), nullptr) << content;
        EXPECT_THAT(stage.outside.errors, Contains(HasSubstr(file))) << content;
    }
}

}  // namespace
}  // namespace shopday
