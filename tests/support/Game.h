#pragma once

#include "shell/GameApplication.h"
#include "shell/Screens.h"
#include "support/Stage.h"

namespace shopday {

// The game on a Stage, as in a new process.
class Game : public Stage {
public:
    // `beforeLaunch` may prepare what start-up is to find. Afterwards the home screen has just come up.
    explicit Game(std::uint32_t seed = 1, const std::function<void(Game&)>& beforeLaunch = {},
                  std::unique_ptr<Graphics> graphics = nullptr);
    ~Game();

    // Forgets the sounds so far, and goes straight to a screen.
    void open(Screen screen);
    // As the Java side does for a banner: the scenes keep 90 % of their height.
    void squeeze();
    // The stars of the level-complete panel that are in sight.
    static int stars() { return static_cast<int>(inSight("labelcomp_star.png").size()); }
    static bool seesPanel() { return sees("labelcomp_level.png"); }

    GameApplication application;
};

}  // namespace shopday
