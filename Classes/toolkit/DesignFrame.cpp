/*
 * Works out the window units per design unit on each axis, with the frame's sides swapped for an
 * upright window: 768 by 1024 gives 1 on both.
 */
#include "toolkit/DesignFrame.h"

#include "engine/scene/Director.h"

namespace shopday {

float designRatioX() {
    const Size window = director().winSize();
    return window.width / (window.height > window.width ? designSize.height : designSize.width);
}

float designRatioY() {
    const Size window = director().winSize();
    return window.height / (window.width > window.height ? designSize.height : designSize.width);
}

}  // namespace shopday
