/*
 * Collects coloured, textured quads as triangles, grouped into batches that share a material.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::reset(Size canvas) {
    canvas_ = canvas;
    vertices_.clear();
    batches_.clear();
}

void DrawList::addQuad(const Material& material, const std::array<Vertex, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    // Canvas y runs downwards, so the smallest y is the top.
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    // Quads wholly outside the canvas, or just touching its edge, are skipped.
    if (right <= 0 || left >= canvas_.width || bottom <= 0 || top >= canvas_.height) return;

    // Only the last batch can grow, which keeps the drawing order: materials A, A, B, A make three
    // batches.
    if (batches_.empty() || batches_.back().material != material) batches_.push_back({material, vertices_.size()});
    // Two triangles share the diagonal from a to c, so the corners must go round the quad in
    // order.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    batches_.back().count += 6;
}

void DrawList::addRect(const Material& material, const Transform& toCanvas, Size size, Color color, const Rect& uv) {
    if (color.a == 0) return;
    // A texture's rows run downwards, so its "bottom" is the upper edge on screen.
    addQuad(material, {{{toCanvas(Point{0, size.height}), color, {uv.left(), uv.bottom()}},
                        {toCanvas(Point{size.width, size.height}), color, {uv.right(), uv.bottom()}},
                        {toCanvas(Point{size.width, 0}), color, {uv.right(), uv.top()}},
                        {toCanvas(Point{0, 0}), color, {uv.left(), uv.top()}}}});
}

}  // namespace engine
