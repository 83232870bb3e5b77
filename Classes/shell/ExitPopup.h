#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/input/Dispatcher.h"
#include "shell/Screens.h"
#include "toolkit/Props.h"

namespace shopday {

// A question with YES and NO over a darkened screen; or, while IsWellDonePopup is set, praise with replay and levels.
// Panel and buttons move apart whenever there is a small ad to show between them. This game never opens it.
class ExitPopup : public SceneEntry<ExitPopup> {
public:
    static Scene* createScene() { return scene(); }

    bool init() override;
    void update(float dt) override;
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch) { touchPoint = toLocal(touch.location); }
    virtual void touchEnded(const Touch& touch) { touchPoint = toLocal(touch.location); }

    void EnableKeyBack() { keyboardListener->enabled = true; }
    void DisableKeyBack() { keyboardListener->enabled = false; }
    // For the whole game, not just the popup.
    static void Touch_Enable() { dispatcher().setEnabled(true); }
    static void Touch_Disable() { dispatcher().setEnabled(false); }

    static void Tap_Sound() { audio().playEffect("otherbutton.mp3"); }
    // The popup has no voice yet.
    static void Entry_Sound() { audio().playEffect(""); }
    static void Start_Vocal() { audio().playEffect(""); }

    // Replaces the running scene with another popup.
    static void replayLevel();

private:
    struct Layout;
    const Layout& layout() const;

    void createExitPopup();
    void createExitPopup_LandScape();
    void buildLayout();
    void buildPanel();
    void buildWellDone();
    void arrange(bool aroundAd);
    bool isSqueezed() const;

    bool accepts(const Sprite* button) const;
    void answer(Sprite* button, Action* afterPulse);
    static void confirmYes();
    void confirmNo();

    KeyListener* keyboardListener = nullptr;
    Layer* popupLayer = nullptr;
    bool landscapeLayout = false;
    Sprite* popupBackdrop = nullptr;
    Point touchPoint;
    Point textBackPosition, yesButtonPosition, noButtonPosition;
    Sprite* textBack = nullptr;
    Sprite* noButton = nullptr;
    Sprite* yesButton = nullptr;
    Sprite* wellDoneText = nullptr;
    Sprite* wellDoneLight = nullptr;
    Label* messageLabel = nullptr;
};

}  // namespace shopday
