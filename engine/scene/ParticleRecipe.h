#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/storage/Plist.h"

namespace engine {

// A particle plist. Each member is the key of the same name, and only `texture` must be there.
struct ParticleRecipe {
    // Drawn anew for each particle. In the file: one number, or an array of the least and the most.
    struct Range {
        float least = 0;
        float most = 0;
    };

    static ParticleRecipe from(const Dictionary& plist);

    std::string texture;
    bool additive = false;
    std::vector<Color> colors;  // "#rrggbb"; each particle picks one

    float duration = 0;  // seconds of emission; endless when negative
    float burst = 0;     // particles at the start
    float rate = 0;      // particles a second
    Point area;          // width and height of the box in which they appear

    Range life{1, 1};
    Range speed;
    Range direction{0, 360};  // 0 is right, 90 is up
    Point gravity;
    float drag = 0;        // share of its speed that a particle loses in a second
    float attraction = 0;  // acceleration towards the emitter

    Range startSize{32, 32};
    Range endSize{32, 32};  // the start size if absent
    Range angle;
    Range spin;
    float fadeIn = 0;  // shares of a particle's life
    float fadeOut = 0;
};

}  // namespace engine
