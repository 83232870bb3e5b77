#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Texture.h"

namespace engine {

struct Vertex {
    Point position;
    Color color;
    Point uv;  // 0 to 1, from the texture's top left corner
};

enum class Blend { Alpha, Additive };

struct Material {
    const Texture* texture = nullptr;  // none for plain colour
    Blend blend = Blend::Alpha;

    friend bool operator==(const Material&, const Material&) = default;
};

// One picture as triangles, back to front, in pixels from the top left corner of a black canvas.
class DrawList {
public:
    struct Batch {
        Material material;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void reset(Size canvas);
    Size canvas() const { return canvas_; }

    // The corners go round the edge. What lies wholly outside the canvas is left out.
    void addQuad(const Material& material, const std::array<Vertex, 4>& corners);
    // The rectangle from the origin to `size`, showing the part `uv` of the texture, mirrored where that is negative.
    void addRect(const Material& material, const Transform& toCanvas, Size size, Color color,
                 const Rect& uv = {{}, {1, 1}});

    std::span<const Batch> batches() const { return batches_; }
    std::span<const Vertex> vertices(const Batch& batch) const { return {&vertices_[batch.first], batch.count}; }

private:
    Size canvas_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
