/*
 * Turns quads in unit coordinates, with y going up, into pixel vertices with y going down; the
 * rectangle overload ends in the quad one.
 */
#include "engine/scene/TransitionCanvas.h"

#include <algorithm>

namespace engine {

void TransitionCanvas::draw(Sheet sheet, const Quad& quad) {
    const Size pixels = list_.canvas();
    std::array<Vertex, 4> vertices;
    std::ranges::transform(quad, vertices.begin(), [pixels](const Corner& corner) {
        // On whole pixels, or a software rasteriser leaves seams between neighbouring quads.
        return Vertex{{std::round(corner.at.x * pixels.width), std::round((1 - corner.at.y) * pixels.height)},
                      corner.tint,
                      {std::clamp(corner.from.x, 0.0f, 1.0f), std::clamp(1 - corner.from.y, 0.0f, 1.0f)}};
    });
    // The sheet is the index, so the order of Sheet must match `pictures_`; Blank comes third and
    // has a null picture.
    list_.addQuad({pictures_[static_cast<std::size_t>(sheet)]}, vertices);
}

void TransitionCanvas::draw(Sheet sheet, const Rect& part, const Transform& move, Color tint) {
    // Nothing would show, as with a wipe at progress 0, whose part has no extent.
    if (move.isFlat() || part.size.width <= 0 || part.size.height <= 0) return;
    draw(sheet, quadOf(part, [&](Point from) { return Corner{from, move(from), tint}; }));
}

}  // namespace engine
