#pragma once

#include <array>

#include "support/Game.h"

namespace shopday {

// Random input: five fingers that mostly go for what is to be seen, and all that a device can do in between.
class Toddler {
public:
    Toddler(Game& game, std::uint32_t seed);

    // Unless `wanders`, the toddler keeps off the back key, and a touch that ends on a way out is cancelled.
    // Finger 0 may be down already.
    void storm(int events, bool wanders);
    // Takes all fingers off, and leaves the game in front.
    void calmDown();

private:
    struct Finger {
        Point at;
        bool isDown = false;
        int movesLeft = 0;
    };

    int below(int count) { return static_cast<int>(dice_() % static_cast<std::uint32_t>(count)); }
    bool oneIn(int count) { return below(count) == 0; }
    Point within(int reach);
    Point aim();

    void act();
    void useFinger(int finger);
    void lift(int finger);
    void setInBackground(bool inBackground);
    void callFromJava();
    void letTimePass();

    Game& game_;
    std::mt19937 dice_;
    std::array<Finger, 5> fingers_;
    int fingersInUse_ = 1;
    bool wanders_ = false;
    bool inBackground_ = false;
};

}  // namespace shopday
