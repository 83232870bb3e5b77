#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "chrome/ActivityChrome.h"
#include "support/WholeDay.h"

namespace shopday {

// How an activity's chrome is to look and behave from outside. Points are on the activity's layer.
struct Activity {
    const char* name;
    Screen screen;
    void (*finish)(Game&);
    float lift = 0;  // of its layer in the window

    Point menuButton{70, 650};
    std::optional<Screen> next;
    bool logsBackKey = true;

    bool hudLiveUnderPanel = true;
    Point panelHome{374, 227};
    Point panelReplay{190, 156};
    float panelTitleY = 384;
    float thirdStarX = 719;
    bool celebratesOverPanel = true;
    Seconds nextDelay{};
    Seconds replayDelay{};
    int starsWhenQuick = 3;
    int starsWhenSlow = 2;

    float settingsLift = 0;  // of the settings board in the window
    Point settingsMenuButton{287, 280};
    bool settingsPause = false;
};

extern const std::array<Activity, 4> kActivities;

inline void PrintTo(const Activity& activity, std::ostream* out) { *out << activity.name; }

// Runs a test once in each activity, which has just been opened.
class ActivityTest : public testing::TestWithParam<Activity> {
protected:
    ActivityTest() { game.open(activity.screen); }
    ~ActivityTest() override;

    static ActivityChrome& chrome() { return *Game::screen<ActivityChrome>(); }
    Point inWindow(Point onLayer) const { return onLayer + Point{0, activity.lift}; }

    // Taps, and expects the scene to stay for `delay` and then to give way to a new one of `target`.
    void expectTapLeadsTo(Point at, Screen target, Seconds delay = {});

    const Activity& activity = GetParam();
    Game game;
};

}  // namespace shopday
