#pragma once

#include <array>

#include "engine/audio/AudioDevice.h"
#include "shell/Screens.h"
#include "toolkit/Props.h"

namespace shopday {

// The first screen: the title flies in, the play button drops, and a gear slides out the sound and share buttons.
class HomeScreen : public SceneEntry<HomeScreen> {
public:
    bool init() override;
    void handleKeyReleased(Key key) override;
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& touch);

    void btnOff() { setButtonsEnabled(false); }
    void btnOn() { setButtonsEnabled(true); }

    // Hooks that this app leaves empty.
    void onload() {}
    void more_method() {}
    void sound_method() {}
    void showmore() {}
    void Home_NO() {}
    void Home_YES() {}
    void touchOffMethod() {}
    void touchOnMethod() {}

private:
    // Title and play button.
    void btnEffect();
    void textEffect();
    void methodtouch();
    void temp_method() { titleTouchLock = 0; }
    void menu_play_method();
    void play_method();
    void setButtonsEnabled(bool enabled);

    Sprite* background = nullptr;
    Sprite* titleSprite = nullptr;
    MenuItemImage* playItem = nullptr;
    Menu* playMenu = nullptr;
    KeyListener* keyboardListener = nullptr;
    // Counts the half seconds of the entrance, then tells whose turn it is among the title's effects.
    int effectStep = 0;
    int titleTouchLock = 0;
    int playLock = 100;  // the play button acts only at 0

    // The more button, the radio and its speaker, all kept outside the frame.
    void buildSpares();
    void menu_more_method();
    void menu_sound_method();

    MenuItemImage* moreItem = nullptr;
    Menu* moreMenu = nullptr;
    MenuItemImage* radioItem = nullptr;
    Menu* radioMenu = nullptr;
    Sprite* speakerSprite = nullptr;
    Animation waveAnimation{.secondsEach = 0.5f};
    RefPtr<Action> waveAnimate, waveRepeat;
    Sprite* waveSprite = nullptr;

    // The settings panel, in HomeSettingsPanel.cpp.
    void create_SettingPanel();
    void ActionOnSettingPanel(MenuItem* item);
    void panelClick();
    void openPanel();
    void closePanel();
    void toggleSound();
    void share();
    bool saveScreenshot();
    void setPanelVisible(bool visible);
    void setPanelEnabled(bool enabled);
    void ShowSettingPanel() { setPanelVisible(true); }
    void HideSettingPanel() { setPanelVisible(false); }
    void EnabledPanel() { setPanelEnabled(true); }
    void DisabledPanel() { setPanelEnabled(false); }
    void More_delay();
    void TouchEnable();

    std::array<MenuItemImage*, 5> panelItems{};
    Menu* panelMenu = nullptr;
    int panelOpen = 0;
    EffectId clickSoundId = 0;
};

}  // namespace shopday
