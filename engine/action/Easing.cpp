/*
 * Builds each family of curves from one base form. reversed() turns an ease-in into its ease-out
 * or back, and inThenOut() plays an ease-in at half size up to the middle, then its mirror image.
 * powerOut() goes its own way and takes the inverse exponent.
 */
#include "engine/action/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float reversed(const Easing& curve, float t) { return 1 - curve(1 - t); }

float inThenOut(const Easing& in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float backIn(float t) {
    constexpr float kPull = 1.70158f;  // draws back by a tenth
    return t * t * (t + kPull * (t - 1));
}

float backOut(float t) { return reversed(backIn, t); }

float backInOut(float t) { return inThenOut(backIn, t); }

// The fall and the bounces take 1 + 1 + 0.5 + 0.25 = 2.75 units. For t = 0.5, time is 1.375, which
// is 0.375 into the first bounce, so the result is 1 - 0.375 * 0.625, about 0.77.
float bounceOut(float t) {
    // A fall that takes one unit of time, then three bounces, each half as long as the one before.
    constexpr std::array kHalfBounces{0.5f, 0.25f, 0.125f};
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    for (const float half : kHalfBounces) {
        if (time < 2 * half) return 1 - time * (2 * half - time);
        time -= 2 * half;
    }
    return 1;
}

float bounceIn(float t) { return reversed(bounceOut, t); }

float bounceInOut(float t) { return inThenOut(bounceIn, t); }

Easing powerIn(float rate) {
    // A negative base with a fractional exponent would give NaN, so t stops at 0.
    return [rate](float t) { return std::pow(std::fmax(t, 0.0f), rate); };
}

Easing powerOut(float rate) { return powerIn(1 / rate); }

Easing powerInOut(float rate) {
    return [in = powerIn(rate)](float t) { return inThenOut(in, t); };
}

Easing elasticIn(float period) {
    const float pace = 2 * std::numbers::pi_v<float> / (period > 0 ? period : kElasticPeriod);
    // At t = 0 the formula would still leave up to 2^-10, so the start is set to 0 outright.
    return [pace](float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * pace); };
}

Easing elasticOut(float period) {
    return [in = elasticIn(period)](float t) { return reversed(in, t); };
}

Easing elasticInOut(float period) {
    return [in = elasticIn(period)](float t) { return inThenOut(in, t); };
}

}  // namespace engine
