#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Service.h"

namespace engine {

// Any number of effects and one piece of music, each kind with its own volume from 0 to 1.
class AudioPlayer : public Service<AudioPlayer> {
public:
    explicit AudioPlayer(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

    // Decodes a sound in the background, so that playing it later holds up no frame.
    void preload(const std::string& file);
    void unload(const std::string& file);

    // The empty name plays nothing.
    EffectId playEffect(const std::string& file) { return startEffect(file, false); }
    EffectId loopEffect(const std::string& file) { return startEffect(file, true); }
    void stopEffect(EffectId id) { device_->stop(id); }
    void pauseEffect(EffectId id) { device_->setPaused(id, true); }
    void resumeEffect(EffectId id) { device_->setPaused(id, false); }
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    void playMusic(const std::string& file, bool loop);
    void stopMusic(bool unloadIt);
    void pauseMusic() { setMusicPaused(true); }
    void resumeMusic() { setMusicPaused(false); }
    void rewindMusic() { playMusic(music_.file, music_.loop); }
    // Whether there is music, sounding or paused.
    bool willPlayMusic() const { return device_->isActive(music_.id); }
    bool isMusicPlaying() const { return willPlayMusic() && !music_.paused; }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

private:
    struct Music {
        EffectId id = 0;
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    EffectId start(const std::string& file, bool loop, float volume);
    EffectId startEffect(const std::string& file, bool loop);
    void setMusicPaused(bool paused);

    std::unique_ptr<AudioDevice> device_;
    EffectId lastId_ = 0;
    std::vector<EffectId> effects_;
    Music music_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

inline AudioPlayer& audio() { return AudioPlayer::current(); }

}  // namespace engine
