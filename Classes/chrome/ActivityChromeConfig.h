#pragma once

#include <optional>

#include "shell/Screens.h"

// All that the chrome knows of the activity it serves. Each activity has one constant of this type.
// Points are design points on the activity's layer.
namespace shopday {

// Stars earned by the activity's star input.
using StarRule = int (*)(int input);
constexpr int frameStarRule(int frameCount) { return frameCount <= 6000 ? 3 : 2; }
constexpr int cutStarRule(int cutCount) { return cutCount <= 10 ? 1 : cutCount <= 30 ? 2 : 3; }

// What holds the level-complete panel's title, stars and buttons.
enum class PanelHost { levelCompleteLayer, activityLayer };

// What is done to the menu of the settings opener, to put it out of use.
struct OpenerOff {
    bool hidden = false;
    bool disabled = false;
};

struct CompletionExtras {
    float panelTitleY = 384;
    float thirdStarX = 719;
    Point panelHomePosition{374, 227};
    Point panelMenuPosition{524, 227};
    Point panelReplayPosition{190, 156};
    bool panelNextShown = true;
    float nextDelay = 0;
    float replayDelay = 0;
    bool parkHudOnOpen = false;
    OpenerOff menusOffOnOpen;
    int celebrationZ = 5500;
};

// scaleIn grows the settings panel over the running game; slideIn fetches it from afar and pauses the game.
enum class SettingsPanelMode { scaleIn, slideIn };

struct SettingsPanelExtras {
    float panelLayerY = 0;
    bool openerOnPanelLayer = false;  // otherwise on the activity's layer
    bool backgroundOnPanelLayer = true;
    int closeAndSoundZ = 500;
    Point menuButtonShownAt{287, 280};

    OpenerOff openerWhileOpen;
    bool opensOnlyWhenClosed = false;  // and closes only when open
    float backgroundShrinkTime = 0.6f;
    float ungateDelay = 0;  // from closing until the game takes touches again

    bool pressEffects = true;  // without them, the sound button also waits until its item is at rest
    bool shareAnswers = false;
    float nextDelay = 0;
};

struct ActivityChromeConfig {
    Screen activity;  // where Replay leads
    Point menuButtonPosition;
    std::optional<Point> nextButtonPosition;
    std::optional<Screen> nextActivity;
    bool backKeyLog = true;
    StarRule starRule = frameStarRule;
    PanelHost panelHost = PanelHost::levelCompleteLayer;
    CompletionExtras completionExtras;
    SettingsPanelMode settingsPanelMode = SettingsPanelMode::scaleIn;
    SettingsPanelExtras settingsPanelExtras;
};

}  // namespace shopday
