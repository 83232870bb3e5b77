#include "engine/scene/Transitions.h"

#include <algorithm>
#include <utility>

namespace engine::transition {
namespace {

using Canvas = TransitionCanvas;
using Corner = Canvas::Corner;
using Sheet = Canvas::Sheet;

constexpr Sheet kOld = Sheet::Old;
constexpr Sheet kNew = Sheet::New;
constexpr Rect kWhole = Canvas::kWhole;
constexpr Point kMiddle = kWhole.centre();
constexpr float kPi = std::numbers::pi_v<float>;

float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

// How far `t` has come from `start` to `end`, from 0 to 1.
float shareOf(float t, float start, float end) { return std::clamp((t - start) / (end - start), 0.0f, 1.0f); }

float smooth(float t) { return t * t * (3 - 2 * t); }

Color shade(float light) {
    const auto grey = static_cast<std::uint8_t>(255 * light);
    return {grey, grey, grey};
}

Transform shift(Point offset) { return {.origin = offset}; }

Transform scaleAbout(Point pivot, float scale) { return Transform::of(pivot, 0, {scale, scale}) * shift(pivot * -1); }

// Stretches the unit square to the window's true shape, around the origin, so that things keep theirs as they turn.
Transform toTrueShape(const Canvas& canvas) { return Transform::of({}, 0, {canvas.aspect(), 1}) * shift(kMiddle * -1); }

Transform fromTrueShape(const Canvas& canvas) { return Transform::of(kMiddle, 0, {1 / canvas.aspect(), 1}); }

std::vector<Rect> grid(int columns, int rows) {
    const Size cell{1.0f / columns, 1.0f / rows};
    std::vector<Rect> cells;
    for (int i = 0; i < columns * rows; ++i) {
        const int row = i / columns;
        cells.push_back({{i % columns * cell.width, row * cell.height}, cell});
    }
    return cells;
}

// The old scene goes away in the first half of the time, and the new one comes back from there in the second.
// `draw` is told how far away its scene is, from 0 to 1.
Transition oneThenTheOther(std::function<void(Canvas&, Sheet, float away)> draw) {
    return [draw = std::move(draw)](Canvas& canvas, float t) {
        draw(canvas, t < 0.5f ? kOld : kNew, 1 - std::abs(2 * t - 1));
    };
}

// 1 for the old scene and -1 for the new, which comes from the other side than the old one went to.
float sideOf(Sheet sheet) { return sheet == kOld ? 1 : -1; }

// `turnOf` tells when a tile goes, from 0 for the first to 1 for the last; it takes the share `fade` of the time.
Transition tiles(std::function<float(Point centre)> turnOf, float fade) {
    return [turnOf = std::move(turnOf), fade](Canvas& canvas, float t) {
        canvas.draw(kNew);
        for (const Rect& tile : grid(16, 12)) {
            const float start = turnOf(tile.centre()) * (1 - fade);
            const float left = 1 - shareOf(t, start, start + fade);
            canvas.draw(kOld, tile, scaleAbout(tile.centre(), left), kWhite.faded(std::sqrt(left)));
        }
    };
}

// The point of the window's edge that a clock's hand points to.
Point edgeAt(float degrees) {
    const Point hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    return kMiddle + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

// A page that lies flat up to a crease, goes round a roll there, and lies back over itself.
class Curl {
public:
    Curl(const Canvas& canvas, float progress) : toPage_(toTrueShape(canvas)), toWindow_(fromTrueShape(canvas)) {
        const float reach = dot(toPage_(Point{1, 0}), kAcross);
        crease_ = std::lerp(reach, -reach - kRadius, progress);
    }

    // How far round the roll a point of the page has gone, in radians; beyond pi it has left the roll again.
    float angleAt(Point from) const { return std::max(dot(toPage_(from), kAcross) - crease_, 0.0f) / kRadius; }

    Corner operator()(Point from) const {
        const float angle = angleAt(from);
        const float pastCrease = angle < kPi ? std::sin(angle) : kPi - angle;
        return {from, toWindow_(toPage_(from) + kAcross * ((pastCrease - angle) * kRadius)),
                shade(1 - 0.4f * std::max(pastCrease, 0.0f))};
    }

private:
    static constexpr Point kAcross{0.96f, -0.28f};
    static constexpr float kRadius = 0.12f;

    Transform toPage_;
    Transform toWindow_;
    float crease_ = 0;
};

}  // namespace

Transition crossFade() {
    return [](Canvas& canvas, float t) {
        canvas.draw(kOld);
        canvas.draw(kNew, kWhole, {}, kWhite.faded(t));
    };
}

Transition fadeThroughBlack() {
    return oneThenTheOther(
        [](Canvas& canvas, Sheet sheet, float away) { canvas.draw(sheet, kWhole, {}, shade(1 - away)); });
}

Transition moveIn(Point direction) {
    return [direction](Canvas& canvas, float t) {
        canvas.draw(kOld);
        canvas.draw(kNew, kWhole, shift(direction * (smooth(t) - 1)));
    };
}

Transition slideIn(Point direction) {
    return [direction](Canvas& canvas, float t) {
        canvas.draw(kOld, kWhole, shift(direction * smooth(t)));
        canvas.draw(kNew, kWhole, shift(direction * (smooth(t) - 1)));
    };
}

Transition split(Point direction) {
    constexpr int kStrips = 4;
    return [direction](Canvas& canvas, float t) {
        canvas.draw(kNew);
        float way = smooth(t);
        for (const Rect& strip : direction.x == 0 ? grid(kStrips, 1) : grid(1, kStrips)) {
            canvas.draw(kOld, strip, shift(direction * std::exchange(way, -way)));
        }
    };
}

Transition flip(Point axis, Zoom zoom) {
    constexpr float kEyeDistance = 2.5f;  // in window heights
    const Point across = Point{axis.y, -axis.x} * (1 / length(axis));
    return oneThenTheOther([across, zoom](Canvas& canvas, Sheet sheet, float away) {
        const float angle = sideOf(sheet) * away * kPi / 2;
        const float scale = zoom == Zoom::Yes ? 1 - 0.6f * away : 1;
        const Transform toCard = toTrueShape(canvas);
        const Transform toWindow = fromTrueShape(canvas);
        const auto place = [&](Point from) {
            const float offAxis = dot(toCard(from), across);
            const Point turned = toCard(from) + across * (offAxis * (std::cos(angle) - 1));
            const float nearness = kEyeDistance / (kEyeDistance + offAxis * std::sin(angle));
            return Corner{from, toWindow(turned * (scale * nearness)), shade(1 - 0.4f * away)};
        };
        // A triangle knows nothing of perspective, so the card is made of many small ones.
        for (const Rect& cell : grid(16, 12)) canvas.draw(sheet, Canvas::quadOf(cell, place));
    });
}

Transition fadeTiles(Point direction) {
    const float span = std::abs(direction.x) + std::abs(direction.y);
    return tiles([=](Point centre) { return 0.5f + dot(centre - kMiddle, direction) / span; }, 0.35f);
}

Transition turnOffTiles() {
    // Scrambles the place, so that a tile has the same turn in every frame.
    const auto turnOf = [](Point centre) { return std::fmod(1000 * std::abs(std::sin(dot(centre, {37, 101}))), 1.0f); };
    return tiles(turnOf, 0.001f);
}

Transition wipe(Point direction) {
    return [direction](Canvas& canvas, float t) {
        const Size swept{direction.x == 0 ? 1 : t, direction.y == 0 ? 1 : t};
        canvas.draw(kOld);
        canvas.draw(kNew, {{direction.x < 0 ? 1 - t : 0, direction.y < 0 ? 1 - t : 0}, swept});
    };
}

Transition wipeOutwards() {
    return [](Canvas& canvas, float t) {
        canvas.draw(kOld);
        canvas.draw(kNew, scaleAbout(kMiddle, t)(kWhole));
    };
}

Transition wipeInwards() {
    return [](Canvas& canvas, float t) {
        canvas.draw(kNew);
        canvas.draw(kOld, scaleAbout(kMiddle, 1 - t)(kWhole));
    };
}

Transition wipeRound(Turn turn) {
    const float way = turn == Turn::Clockwise ? 1 : -1;
    return [way](Canvas& canvas, float t) {
        const auto inPlace = [](Point point) { return Corner{point, point}; };
        const auto hand = [&](int degrees) { return inPlace(edgeAt(way * std::min<float>(degrees, 360 * t))); };
        canvas.draw(kOld);
        for (int quarter = 0; quarter < 360 * t; quarter += 90) {
            canvas.draw(kNew, {inPlace(kMiddle), hand(quarter), hand(quarter + 45), hand(quarter + 90)});
        }
    };
}

Transition rotateZoom() {
    return oneThenTheOther([](Canvas& canvas, Sheet sheet, float away) {
        const Transform spin = Transform::of({}, sideOf(sheet) * away * 540, {1 - away, 1 - away});
        canvas.draw(sheet, kWhole, fromTrueShape(canvas) * spin * toTrueShape(canvas));
    });
}

Transition shrinkGrow() {
    return [](Canvas& canvas, float t) {
        canvas.draw(kOld, kWhole, scaleAbout({0.1f, 0.5f}, 1 - smooth(t)));
        canvas.draw(kNew, kWhole, scaleAbout({0.9f, 0.5f}, smooth(t)));
    };
}

Transition jumpZoom() {
    // The old scene draws back, both hop to the left, and the new one comes forward.
    return [](Canvas& canvas, float t) {
        const float drawnBack = smooth(shareOf(t, 0, 0.25f)) - smooth(shareOf(t, 0.75f, 1));
        const float way = shareOf(t, 0.25f, 0.75f);
        const float height = 0.2f * std::abs(std::sin(3 * kPi * way));
        const Transform small = scaleAbout(kMiddle, 1 - 0.5f * drawnBack);
        canvas.draw(kOld, kWhole, shift({-way, height}) * small);
        canvas.draw(kNew, kWhole, shift({1 - way, height}) * small);
    };
}

Transition turnPage() {
    return [](Canvas& canvas, float t) {
        const Curl curl(canvas, t);
        const auto angleOf = [&](const Rect& cell) { return curl.angleAt(cell.centre()); };
        // What has gone further round the roll lies on top.
        std::vector<Rect> cells = grid(64, 48);
        std::ranges::sort(cells, {}, angleOf);
        canvas.draw(kNew);
        for (const Rect& cell : cells)
            canvas.draw(angleOf(cell) < kPi / 2 ? kOld : Sheet::Blank, Canvas::quadOf(cell, curl));
    };
}

}  // namespace engine::transition
