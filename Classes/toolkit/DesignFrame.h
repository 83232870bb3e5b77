#pragma once

#include "engine/core/Geometry.h"

namespace shopday {

// The game speaks the engine's language.
using namespace engine;

// Every screen is laid out in this frame, or in the same frame upright if the window is taller than wide.
inline constexpr Size designSize{1024, 768};
inline constexpr Point kFrameCentre = designSize.middle();

// Window units to one design unit. All three are 1 once start-up has set the design resolution.
float designRatioX();
float designRatioY();
inline float designScale() { return (designRatioX() + designRatioY()) / 2; }

// Where a design point lies in the window.
inline Point onScreen(Point design) { return {design.x * designRatioX(), design.y * designRatioY()}; }

// Written by start-up.
struct DeviceProfile {
    bool isIphone5 = false;
    bool isIphone6 = false;
};
inline DeviceProfile deviceProfile;

}  // namespace shopday
