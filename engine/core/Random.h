/*
 * A seeded random generator shared through dice(), where the same seed repeats the same sequence.
 */
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Service.h"

namespace engine {

class Random : public Service<Random> {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    // 32 random bits.
    std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }
    // From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }

private:
    std::mt19937 generator_;
};

// Needs a living Random, and drawing from it moves the shared sequence on for everyone.
inline Random& dice() { return Random::current(); }

}  // namespace engine
