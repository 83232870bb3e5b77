/*
 * Builds transforms from a position, a turn and a scale, and maps rectangles forwards and points
 * back.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Transform Transform::of(Point origin, float degrees, Point scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, origin};
    const float cos = std::cos(toRadians(degrees));
    const float sin = std::sin(toRadians(degrees));
    // At 90 degrees the x axis points to about (0, -1) and the y axis to (1, 0), which is
    // clockwise with y up.
    return {Point{cos, -sin} * scale.x, Point{sin, cos} * scale.y, origin};
}

Rect Transform::operator()(const Rect& rect) const {
    const Point across = xAxis * rect.size.width;
    const Point up = yAxis * rect.size.height;
    // The mapped origin need not stay the lowest corner: an axis that points left or down pulls
    // the box that way.
    const Point lowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                       std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {(*this)(rect.origin) + lowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Point Transform::undo(Point p) const {
    constexpr float kFarAway = std::numeric_limits<float>::max();
    // Must come before the divisions, since a flat map has an area near 0.
    if (isFlat()) return {kFarAway, kFarAway};
    const Point offset = p - origin;
    const float area = cross(xAxis, yAxis);
    return {cross(offset, yAxis) / area, cross(xAxis, offset) / area};
}

bool Transform::isFlat() const { return std::abs(cross(xAxis, yAxis)) < 1e-12f; }

}  // namespace engine
