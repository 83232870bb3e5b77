#pragma once

#include <gmock/gmock.h>

#include "support/Stage.h"

namespace shopday {

using namespace testing;
// gmock has these names too.
using engine::Action;
using engine::Key;
using engine::Ref;

MATCHER_P(IsNear, point, "") { return distance(arg, point) < 0.01f; }
inline auto IsNear(float x, float y) { return IsNear(Point{x, y}); }

// Pixels differ a little from one rasteriser to the next.
MATCHER_P(LooksLike, color, "") {
    constexpr int kTolerance = 6;
    return std::abs(arg.r - color.r) <= kTolerance && std::abs(arg.g - color.g) <= kTolerance &&
           std::abs(arg.b - color.b) <= kTolerance;
}

}  // namespace shopday
