#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

}  // namespace engine
