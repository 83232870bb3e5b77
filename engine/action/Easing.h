#pragma once

#include <functional>

namespace engine {

// Bends an action's progress. Every curve leads from 0 to 1.
using Easing = std::function<float(float)>;

// Back curves draw back before they start, or overshoot before they settle.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// t to the power of `rate`; of 1 / `rate`; and the first, mirrored about the middle.
Easing powerIn(float rate);
Easing powerOut(float rate);
Easing powerInOut(float rate);

inline constexpr float kElasticPeriod = 0.3f;
Easing elasticIn(float period = kElasticPeriod);
Easing elasticOut(float period = kElasticPeriod);
Easing elasticInOut(float period = kElasticPeriod);

}  // namespace engine
