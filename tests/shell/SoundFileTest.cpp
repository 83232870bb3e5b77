/*
 * Schedules cues on a scene, lets time pass and then looks at which files the stage's audio device
 * was told to play.
 */
#include "shell/SoundFile.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

TEST(SoundFile, EveryCueHasASoundOfItsOwnAndCanBeScheduledOnAnyNode) {
    using S = SoundFile;
    const auto cues = {S::btnClick, S::title,   S::star,   S::fireCracker, S::followTheList, S::itsTimeToDoShoping,
                       S::ohhsToy,  S::Correct, S::thanku, S::inCorrect,   S::stamp,         S::payBill,
                       S::coin};
    Stage stage;
    Scene* scene = stage.show();
    for (const auto cue : cues) scene->scheduleOnce(cue, 0.1f);
    stage.wait(0.1s);

    // A set drops repeats, so two cues that share a file would leave it smaller than the list of
    // cues.
    const std::vector<std::string> heard = stage.heard();
    EXPECT_THAT(std::set(heard.begin(), heard.end()), SizeIs(cues.size()));
    EXPECT_THAT(stage.outside.errors, IsEmpty());
}

TEST(SoundFile, APendingCueKeepsItsTimeAndGoesWithItsScene) {
    Stage stage;
    Scene* scene = stage.show();
    scene->scheduleOnce(SoundFile::star, 0.5f);
    scene->scheduleOnce(SoundFile::coin, 1.0f);
    stage.wait(0.3s);
    // Scheduling the star again does not restart its clock: it sounds at 0.5 s, not at 0.8 s.
    scene->scheduleOnce(SoundFile::star, 0.5f);
    stage.wait(0.2s);
    EXPECT_THAT(stage.heard(), ElementsAre("Star.m4a"));

    stage.wait(0.4s);
    // The coin is due at 1.0 s, but its scene is replaced at about 0.9 s.
    stage.show();
    stage.wait(1s);
    EXPECT_THAT(stage.heard(), IsEmpty());
}

}  // namespace
}  // namespace shopday
