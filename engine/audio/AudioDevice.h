#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Names one playing of a sound. Never 0 and never used twice, so a stale id names nothing.
using EffectId = std::uint32_t;

// What the audio player needs of a sound card. This base class is the device of a machine that has none.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts decoding a file without waiting for it.
    virtual void load(const std::string& /*path*/) {}
    virtual void unload(const std::string& /*path*/) {}

    // False when the file cannot be decoded.
    virtual bool play(EffectId, const std::string& /*path*/, bool /*loop*/, float /*volume*/) { return true; }
    virtual void stop(EffectId) {}
    virtual void setPaused(EffectId, bool /*paused*/) {}
    virtual void setVolume(EffectId, float /*volume*/) {}
    // True until the sound has ended or been stopped, paused or not.
    virtual bool isActive(EffectId) const { return false; }
};

}  // namespace engine
