/*
 * Plays sounds through SDL_mixer. sounds_ keeps each decoded file by its path, so it is decoded
 * once until it is unloaded. playing_ notes which id was last given to each voice, and voiceOf()
 * uses it to carry stop, pause and volume to the right one. load() decodes in the background,
 * while play() collects the result or decodes on the spot.
 */
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>

#include "engine/backend/Backend.h"
#include "engine/backend/Decoder.h"
#include "engine/backend/Sdl.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kVoices = 32;
constexpr int kBufferFrames = 1024;

// A volume of 0.5 becomes 64 of 128.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

class SdlAudio final : public AudioDevice {
public:
    explicit SdlAudio(std::shared_ptr<void> sdl) : sdl_(std::move(sdl)) { Mix_AllocateChannels(kVoices); }

    ~SdlAudio() override {
        // Chunks must be freed while the mixer is still open. Clearing also waits for any decoding
        // in progress, and sdl_ lets go of SDL only after this body.
        sounds_.clear();
        Mix_CloseAudio();
    }

    void load(const std::string& path) override { soundAt(path, std::launch::async); }

    void unload(const std::string& path) override { sounds_.erase(path); }

    bool play(EffectId id, const std::string& path, bool loop, float volume) override {
        Sound& sound = soundAt(path, std::launch::deferred);
        // The future is valid until its result is taken, so this happens on the first play only.
        // It waits for a background decoding, or runs a deferred one here.
        if (sound.decoding.valid()) {
            sound.samples = sound.decoding.get();
            sound.chunk.reset(
                Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                  static_cast<Uint32>(sound.samples.size() * sizeof(Samples::value_type))));
        }
        // A failed sound stays in the map with no samples, so later plays fail at once, without
        // another try.
        if (sound.samples.empty()) return false;

        // With every voice busy, one more sound would not be missed.
        if (const int voice = Mix_GroupAvailable(-1); voice >= 0) {
            playing_.at(voice) = id;
            Mix_Volume(voice, mixerVolume(volume));
            Mix_PlayChannel(voice, sound.chunk.get(), loop ? -1 : 0);
        }
        return true;
    }

    void stop(EffectId id) override {
        if (const auto voice = voiceOf(id)) Mix_HaltChannel(*voice);
    }

    void setPaused(EffectId id, bool paused) override {
        if (const auto voice = voiceOf(id)) paused ? Mix_Pause(*voice) : Mix_Resume(*voice);
    }

    void setVolume(EffectId id, float volume) override {
        if (const auto voice = voiceOf(id)) Mix_Volume(*voice, mixerVolume(volume));
    }

    bool isActive(EffectId id) const override { return voiceOf(id).has_value(); }

private:
    struct Sound {
        std::future<Samples> decoding;
        Samples samples;
        Owned<Mix_Chunk, Mix_FreeChunk> chunk;  // freeing it stops it, before its samples go
    };

    Sound& soundAt(const std::string& path, std::launch when) {
        // An existing entry is returned as it is, and `when` then has no effect. References into a
        // map survive later insertions.
        const auto [entry, isNew] = sounds_.try_emplace(path);
        if (isNew) entry->second.decoding = std::async(when, decodeSound, path);
        return entry->second;
    }

    std::optional<int> voiceOf(EffectId id) const {
        // An id that is not found yields kVoices, so the range is checked before the mixer is
        // asked. An old id whose voice has gone quiet also names nothing, but a paused voice still
        // counts as playing.
        const auto voice = static_cast<int>(std::ranges::find(playing_, id) - playing_.begin());
        return voice < kVoices && Mix_Playing(voice) != 0 ? std::optional(voice) : std::nullopt;
    }

    std::shared_ptr<void> sdl_;
    std::map<std::string, Sound> sounds_;
    std::array<EffectId, kVoices> playing_{};
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    auto sdl = startSdl(SDL_INIT_AUDIO);
    // The Hush ends with this statement, before the warning below is logged.
    if (const Hush hush;
        sdl && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<SdlAudio>(std::move(sdl));
    }
    logWarning("no sound device, so the game will be silent: %s", SDL_GetError());
    return std::make_unique<AudioDevice>();
}

}  // namespace engine
