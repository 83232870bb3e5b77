#pragma once

#include <array>

#include "toolkit/Props.h"

namespace shopday {

class ActivityChrome;

// The celebration that ends an activity: fireworks, a star a second, and the buttons that lead on. It never closes.
class LevelCompletePanel {
public:
    explicit LevelCompletePanel(ActivityChrome& activity) : owner(activity) {}

    void open();

private:
    void levelComplete_Partical();
    void addStars(Node* host);
    void addButtons(Node* host);
    void starCount();

    void menu_LC_home();
    void menu_LC_Menu();
    void menu_LC_Next();
    void menu_LC_restart();
    void LC_Next();
    void menu_restart();
    void press(const Button& button);

    ActivityChrome& owner;
    Layer* levelCompleteLayer = nullptr;
    Sprite* panelBackground = nullptr;
    Sprite* panelTitle = nullptr;
    Sprite* panelBlank = nullptr;
    std::array<Sprite*, 3> panelStars{};
    Button panelHomeButton, panelMenuButton, panelNextButton, panelReplayButton;
    std::array<ParticleSystem*, 5> celebrationParticles{};
    int starTick = 0;  // stars shown so far
};

}  // namespace shopday
