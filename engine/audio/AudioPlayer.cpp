/*
 * Turns file names into paths and playings into ids, and leaves the sounding to the device.
 * Effects and music both go through start(); effects_ remembers the ids that commands for all
 * effects must reach, and music_ the one current piece.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

void AudioPlayer::preload(const std::string& file) {
    if (const auto path = files().find(file)) device_->load(*path);
}

void AudioPlayer::unload(const std::string& file) {
    if (const auto path = files().find(file)) device_->unload(*path);
}

EffectId AudioPlayer::start(const std::string& file, bool loop, float volume) {
    // The id is spent even when the file is missing or will not play, so the caller gets one that
    // matches no sound.
    const EffectId id = ++lastId_;
    if (const auto path = files().find(file)) {
        logDebug("sound %s", file.c_str());
        if (!device_->play(id, *path, loop, volume)) files().reportCorrupt("sound", file);
    }
    return id;
}

EffectId AudioPlayer::startEffect(const std::string& file, bool loop) {
    // Ended effects are dropped here, which keeps the list from growing with every sound played.
    std::erase_if(effects_, [this](EffectId id) { return !device_->isActive(id); });
    return effects_.emplace_back(start(file, loop, effectsVolume_));
}

void AudioPlayer::stopAllEffects() {
    for (const EffectId id : effects_) stopEffect(id);
    effects_.clear();
}

void AudioPlayer::pauseAllEffects() {
    for (const EffectId id : effects_) pauseEffect(id);
}

void AudioPlayer::resumeAllEffects() {
    for (const EffectId id : effects_) resumeEffect(id);
}

void AudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const EffectId id : effects_) device_->setVolume(id, effectsVolume_);
}

void AudioPlayer::playMusic(const std::string& file, bool loop) {
    device_->stop(music_.id);
    // rewindMusic() passes music_.file itself as `file`, so the new Music is complete before it
    // replaces the old one. It also starts with `paused` false.
    music_ = {start(file, loop, musicVolume_), file, loop};
}

// File name and loop flag stay in music_, so rewindMusic() can still start the piece again.
void AudioPlayer::stopMusic(bool unloadIt) {
    device_->stop(music_.id);
    if (unloadIt) unload(music_.file);
}

void AudioPlayer::setMusicPaused(bool paused) {
    music_.paused = paused;
    device_->setPaused(music_.id, paused);
}

void AudioPlayer::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    device_->setVolume(music_.id, musicVolume_);
}

}  // namespace engine
