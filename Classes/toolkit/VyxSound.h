/*
 * Passes calls on to the one player that audio() returns, and holds no state of its own. Music is
 * addressed without a handle, whereas a single effect is addressed by the EffectId that playEffect
 * returned. Volumes are set for the music and for the effects as a whole, not for one sound.
 */
#pragma once

#include <string>

#include "engine/audio/AudioPlayer.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// The engine's audio player under the toolkit's names.
struct VyxSound {
    // Music and effects are preloaded by the same call of the player.
    static void applyPreloadMusic(const std::string& file) { audio().preload(file); }
    static void playMusic(const std::string& file, bool loop = false) { audio().playMusic(file, loop); }
    static void stopMusic(bool release = false) { audio().stopMusic(release); }
    static void pauseMusic() { audio().pauseMusic(); }
    static void resumeMusic() { audio().resumeMusic(); }
    static void rewindMusic() { audio().rewindMusic(); }
    static bool checkPlayMusic() { return audio().willPlayMusic(); }
    static bool checkMusicPlaying() { return audio().isMusicPlaying(); }
    static float fetchMusicVolume() { return audio().musicVolume(); }
    static void applyMusicVolume(float volume) { audio().setMusicVolume(volume); }

    static void preloadEffect(const std::string& file) { audio().preload(file); }
    static void unloadEffect(const std::string& file) { audio().unload(file); }
    // Keep the id of a looping effect, since stopEffect needs it to end that one without stopping
    // the others.
    static EffectId playEffect(const std::string& file, bool loop = false) {
        return loop ? audio().loopEffect(file) : audio().playEffect(file);
    }
    static void pauseEffect(EffectId id) { audio().pauseEffect(id); }
    static void resumeEffect(EffectId id) { audio().resumeEffect(id); }
    static void stopEffect(EffectId id) { audio().stopEffect(id); }
    static void pauseAllEffects() { audio().pauseAllEffects(); }
    static void resumeAllEffects() { audio().resumeAllEffects(); }
    static void stopAllEffects() { audio().stopAllEffects(); }
    static float fetchEffectsVolume() { return audio().effectsVolume(); }
    static void applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }
};

}  // namespace shopday
