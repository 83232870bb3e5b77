#pragma once

#include "engine/scene/Node.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

enum class ActionEffects {
    FromTop,
    FromBottom,
    FromLeft,
    FromRight,
    ExitTop,
    ExitBottom,
    ExitLeft,
    ExitRight,
    Pulse,
    Shake,          // takes 0.48 s whatever the duration
    SquashStretch,  // three steps of the duration each, without the delay
};

struct VyxActionEffects {
    // Runs the effect on a sprite, an item or a menu, beside whatever runs there already. An entrance takes the node
    // away at once, before the delay. Scaling effects end at the design scale, wherever they began.
    static void VyxEntryAction(Node* node, float duration, float delay, ActionEffects effect);
    static void VyxEntryAction(Node* node, float duration, ActionEffects effect) {
        VyxEntryAction(node, duration, 0, effect);
    }
    static void VyxEntryAction(Node* node, ActionEffects effect) { VyxEntryAction(node, 0, 0, effect); }
};

}  // namespace shopday
