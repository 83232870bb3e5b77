#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

// Left and right by turns.
using Samples = std::vector<std::int16_t>;

// The sound in the file at `path`, without the silence that its encoder added; empty when it cannot be decoded.
// Any thread may call this.
Samples decodeSound(const std::string& path);

}  // namespace engine
