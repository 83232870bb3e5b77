#pragma once

#include "engine/audio/AudioPlayer.h"
#include "shell/Screens.h"

namespace shopday {

// The empty screen that follows the splash: a pattern for new screens, which logs where it is touched.
class MainScreen : public SceneEntry<MainScreen> {
public:
    // A child with this tag is a popup, which the back key closes.
    static constexpr int kPopupTag = 2373;

    static Scene* createScene() { return scene(); }

    bool init() override;
    void handleKeyReleased(Key key) override;
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch) { touchPoint = toLocal(touch.location); }
    virtual void touchEnded(const Touch& touch);

    void EnableTouch() { touchListener->enabled = true; }
    void DisableTouch() { touchListener->enabled = false; }
    void EnabledKeyBack() { keyboardListener->enabled = true; }
    void DisableKeyBack() { keyboardListener->enabled = false; }

    static void Tap_Sound() { audio().playEffect("Other button.mp3"); }
    // Neither has been given a sound.
    static void Entry_Sound() { audio().playEffect(""); }
    static void Start_Vocal() { audio().playEffect(""); }

private:
    KeyListener* keyboardListener = nullptr;
    TouchListener* touchListener = nullptr;
    Point touchPoint;
};

}  // namespace shopday
