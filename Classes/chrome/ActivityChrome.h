#pragma once

#include <string>
#include <vector>

#include "chrome/ActivityChromeConfig.h"
#include "chrome/LevelCompletePanel.h"
#include "chrome/SettingsPanel.h"
#include "engine/audio/AudioDevice.h"

namespace shopday {

// The base of every activity's layer: its in-play buttons, its back key, its level-complete panel and its settings
// panel. The layer's touch switch is the gate of the activity's own touch handlers.
class ActivityChrome : public Layer {
public:
    explicit ActivityChrome(const ActivityChromeConfig& row) : config(row) {}

    // Moves the in-play buttons out of reach of a drag, and back.
    void parkHud();
    void restoreHud();

    // For the activity to schedule, once, when its play is over.
    void levelComplete() { completionPanel.open(); }

    void handleKeyReleased(Key key) override;
    void cleanup() override;

    // What only the activity knows. Its frame count or its score:
    virtual int starInput() const = 0;
    // A loop that is to stop when the level-complete panel opens:
    virtual EffectId loopSoundToStop() const { return 0; }
    // Its own share in the opening of that panel, and in the workings of the settings panel:
    virtual void onLevelComplete() {}
    virtual void onSettingsOpened() {}
    virtual void onSettingsClosed() {}
    virtual void onLeavingSettings(SettingsPanel::Exit /*exit*/) {}

    const ActivityChromeConfig config;
    Layer* panelLayer = nullptr;
    SettingsPanel settingsPanel{*this};

protected:
    // Has these and the chrome's own assets at hand before play starts, so that no load holds up a frame.
    static void preload(std::vector<std::string> pictures, const std::vector<std::string>& sounds);

    // For the activity's init(), in this order.
    void buildPanelLayer();
    void buildSettingsPanel() { settingsPanel.build(); }
    void buildHud();
    KeyListener* bindBackKey() { return listenToKeys(); }

    // Loops a sound until it is stopped by its id, or at the latest until the activity goes.
    EffectId startLoop(const std::string& file);

private:
    Button addHudButton(const char* picture, Point at, int tag, void (ActivityChrome::*callback)());
    void method_one() { leaveBy(hudMenuButton, Screen::Levels); }
    void method_two() { leaveBy(hudNextButton, config.nextActivity.value_or(Screen::Levels)); }
    void leaveBy(const Button& button, Screen target);

    Button hudMenuButton;
    Button hudNextButton;  // empty in the last activity
    LevelCompletePanel completionPanel{*this};
    std::vector<EffectId> loops;
};

}  // namespace shopday
