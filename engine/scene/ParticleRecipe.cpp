/*
 * Builds a particle recipe from a plist dictionary and tolerates bad values. A numeric key that is
 * absent leaves the member as it was, while one that holds something other than a number gives 0.
 * Colours that are not text starting with '#' turn white.
 */
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

float numberOf(const PlistValue& value) {
    constexpr double kLimit = 1e6;
    const auto* number = value.as<double>();
    // Infinities and NaN become 0 and the rest is clamped, so the particle arithmetic starts from
    // finite numbers.
    return number && std::isfinite(*number) ? static_cast<float>(std::clamp(*number, -kLimit, kLimit)) : 0;
}

void read(const Dictionary& plist, const char* key, float& number) {
    if (plist.contains(key)) number = numberOf(plist.at(key));
}

// Point or Range.
template <class Pair>
void read(const Dictionary& plist, const char* key, Pair& pair) {
    // Two elements fill the pair in order, and a single number fills both halves, so 5 reads as
    // {5, 5}. An array of any other length is not a number and gives {0, 0}.
    if (const auto* both = lookUp<PlistArray>(plist, key); both && both->size() == 2) {
        pair = {numberOf(both->front()), numberOf(both->back())};
    } else if (plist.contains(key)) {
        pair = {numberOf(plist.at(key)), numberOf(plist.at(key))};
    }
}

Color colorOf(const PlistValue& value) {
    const auto* text = value.as<std::string>();
    if (!text || !text->starts_with('#')) return kWhite;
    const unsigned long rgb = std::strtoul(text->c_str() + 1, nullptr, 16);
    // Each cast keeps the low eight bits: "#ff8000" parses to 0xff8000 and gives 255, 128 and 0.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace

ParticleRecipe ParticleRecipe::from(const Dictionary& plist) {
    ParticleRecipe recipe;
    if (const auto* texture = lookUp<std::string>(plist, "texture")) recipe.texture = *texture;
    if (const auto* additive = lookUp<bool>(plist, "additive")) recipe.additive = *additive;
    if (const auto* colors = lookUp<PlistArray>(plist, "colors")) {
        std::ranges::transform(*colors, std::back_inserter(recipe.colors), colorOf);
    }
    read(plist, "duration", recipe.duration);
    read(plist, "burst", recipe.burst);
    read(plist, "rate", recipe.rate);
    read(plist, "area", recipe.area);
    read(plist, "life", recipe.life);
    read(plist, "speed", recipe.speed);
    read(plist, "direction", recipe.direction);
    read(plist, "gravity", recipe.gravity);
    read(plist, "drag", recipe.drag);
    read(plist, "attraction", recipe.attraction);
    read(plist, "startSize", recipe.startSize);
    // Must come between the two reads, so that a file with only a start size uses that range for
    // the end too, not the default.
    recipe.endSize = recipe.startSize;
    read(plist, "endSize", recipe.endSize);
    read(plist, "angle", recipe.angle);
    read(plist, "spin", recipe.spin);
    read(plist, "fadeIn", recipe.fadeIn);
    read(plist, "fadeOut", recipe.fadeOut);
    return recipe;
}

}  // namespace engine
