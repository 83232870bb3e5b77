#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// The origin is at the bottom left and y points up.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
};

inline float length(Point vector) { return std::hypot(vector.x, vector.y); }
inline float distance(Point a, Point b) { return length(a - b); }
constexpr Point lerp(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    constexpr Point middle() const { return {width / 2, height / 2}; }
};

// Edges belong to the rectangle, both in contains() and in intersects().
struct Rect {
    Point origin;
    Size size;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.middle(); }

    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
};

// An affine map, told by where it sends the two axes and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    // Scales, then turns clockwise by `degrees`, then moves to `origin`.
    static Transform of(Point origin, float degrees, Point scale);

    constexpr Point operator()(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
    // The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    // The point that maps to `p`. A flat map has none, and answers with a point that lies in no rectangle.
    Point undo(Point p) const;
    // Whether everything is squashed onto a line or a point, as by a scale of 0.
    bool isFlat() const;

    // `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Transform turn{outer.xAxis, outer.yAxis, {}};
        return {turn(inner.xAxis), turn(inner.yAxis), outer(inner.origin)};
    }
};

}  // namespace engine
