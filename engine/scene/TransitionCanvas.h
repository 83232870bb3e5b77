#pragma once

#include <array>
#include <functional>

#include "engine/graphics/DrawList.h"

namespace engine {

// What a transition draws on, and with: a picture each of the old scene and the new. The window and the pictures
// all run from (0, 0) at the bottom left to (1, 1) at the top right. Where nothing is drawn the window is black.
class TransitionCanvas {
public:
    enum class Sheet { Old, New, Blank };

    struct Corner {
        Point from;  // in the picture
        Point at;    // in the window
        Color tint = kWhite;
    };
    using Quad = std::array<Corner, 4>;

    static constexpr Rect kWhole{{}, {1, 1}};

    TransitionCanvas(DrawList& list, const Texture& oldScene, const Texture& newScene)
        : list_(list), pictures_{&oldScene, &newScene, nullptr} {}

    // Width over height.
    float aspect() const { return list_.canvas().width / list_.canvas().height; }

    // The corners go round the edge.
    void draw(Sheet sheet, const Quad& quad);
    // A part of the picture, carried from its own place by `move`.
    void draw(Sheet sheet, const Rect& part = kWhole, const Transform& move = {}, Color tint = kWhite);

    // A part of a picture, each of whose corners `place` turns from a Point into a Corner.
    static Quad quadOf(const Rect& part, const auto& place) {
        return {place(Point{part.left(), part.top()}), place(Point{part.right(), part.top()}),
                place(Point{part.right(), part.bottom()}), place(Point{part.left(), part.bottom()})};
    }

private:
    DrawList& list_;
    std::array<const Texture*, 3> pictures_;  // by Sheet
};

// Draws one moment of a scene change: the old scene alone at a `progress` of 0, the new one alone at 1.
using Transition = std::function<void(TransitionCanvas&, float progress)>;

}  // namespace engine
