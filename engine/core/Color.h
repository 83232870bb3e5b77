#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;

    // Tints one colour with the other.
    friend constexpr Color operator*(Color one, Color other) {
        const auto mix = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {mix(one.r, other.r), mix(one.g, other.g), mix(one.b, other.b), mix(one.a, other.a)};
    }

    // The same colour with `share` (0 to 1) of its opacity.
    constexpr Color faded(float share) const { return {r, g, b, static_cast<std::uint8_t>(a * share)}; }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};

}  // namespace engine
