/*
 * Checks the audio player's bookkeeping of ids, loops and music against what the stage records in
 * place of real sound.
 */
#include <set>

#include "support/Matchers.h"

namespace shopday {
namespace {

TEST(AudioPlayer, AStaleIdStopsNothingAndTheEmptyNameIsSilent) {
    Stage stage;
    const EffectId silent = audio().playEffect("");
    const EffectId first = audio().loopEffect("cart.mp3");
    audio().stopEffect(first);
    const EffectId second = audio().loopEffect("cart.mp3");
    // The four ids differ, so a stopped loop's id isn't handed to the next loop of the same file.
    EXPECT_EQ((std::set<EffectId>{0, silent, first, second}.size()), 4);

    for (const EffectId stale : {EffectId{0}, silent, first}) audio().stopEffect(stale);
    EXPECT_THAT(stage.loops(), ElementsAre("cart.mp3"));
    // Two entries and not three: the empty name got an id but started no sound.
    EXPECT_THAT(stage.outside.log, ElementsAre("sound cart.mp3", "sound cart.mp3"));
    EXPECT_THAT(stage.outside.errors, IsEmpty());
}

TEST(AudioPlayer, MusicReplacesMusicAndOutlivesTheEffects) {
    Stage stage;
    audio().playMusic("Roller.m4a", true);
    audio().playMusic("Sponge.m4a", true);
    audio().loopEffect("cart.mp3");
    audio().stopAllEffects();
    EXPECT_THAT(stage.loops(), ElementsAre("Sponge.m4a"));
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    // Rewinding also ends the pause.
    audio().rewindMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic(true);
    EXPECT_THAT(stage.loops(), IsEmpty());
}

}  // namespace
}  // namespace shopday
