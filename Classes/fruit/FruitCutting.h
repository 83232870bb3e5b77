#pragma once

#include "chrome/ActivityChrome.h"
#include "toolkit/Numbered.h"

namespace shopday {

// The third activity: a fruit flies up every second, and a swipe cuts it. The round ends when the clock runs out, or
// when a swipe meets the bomb that rides on every fifth fruit.
class FruitCutting : public SceneEntry<FruitCutting, ActivityChrome> {
public:
    FruitCutting();

    bool init() override;
    void handleKeyReleased(Key key) override;
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& /*touch*/) {}

    int starInput() const override { return cutCount; }
    EffectId loopSoundToStop() const override { return swooshSoundId; }
    void onLeavingSettings(SettingsPanel::Exit exit) override;

    static void pauseScene();
    static void resumePlaying();
    void touchOff() { setTouchEnabled(false); }
    void touchon() { setTouchEnabled(true); }
    void triggerBackKey();
    void ChangeLabelSelector(Node* /*node*/, void* /*data*/) {}
    void addload() {}

private:
    struct Fruit {
        const char* whole;
        const char* cutOpen;
        void (FruitCutting::*cut)();
        const char* juice;
        const char* splash;
    };
    static constexpr int kFruitCount = 6;
    static const Numbered<Fruit, kFruitCount> kFruit;  // in the order in which they are thrown

    static void preloadAssets();
    void buildTargets();
    void buildClock();

    // The round.
    void updatetime();
    void gameover();

    // Throws.
    void StartJump();
    void BombJump();
    void toss(Sprite* target) const;

    // The blade.
    bool takesTouches() const { return isTouchEnabled() && settingsPanel.panelOpen == 0; }
    void resetMotionStreak();
    void addMotionStreakPoint(Point point);
    void strike(Point point);

    // Cuts.
    void orange_crush() { cut(1); }
    void orange_method1() { cut(2); }
    void orange_method2() { cut(3); }
    void orange_method3() { cut(4); }
    void orange_method4() { cut(5); }
    void orange_method5() { cut(6); }
    void cut(int fruit);
    void bombAnim();

    Sprite* background = nullptr;
    KeyListener* keyListener = nullptr;
    int cutCount = 0;
    int timeLeft = 100;  // seconds
    Label* timeCaptionLabel = nullptr;
    Label* timeLabel = nullptr;

    int throwIndex = 0;  // the fruit thrown last, or 0 when the next is the first
    int throwX = 0;      // of the latest fruit, and so of the bomb
    Numbered<Sprite*, kFruitCount> fruitSprite;
    Sprite* bombSprite = nullptr;
    Sprite* explosionSprite = nullptr;
    // A target is armed from its throw until it is hit, so that each throw counts once.
    Numbered<bool, kFruitCount> fruitArmed;
    bool bombArmed = true;

    int trailPointCount = 0;  // since the last change of colour
    bool swooshPlaying = false;
    EffectId swooshSoundId = 0;
};

}  // namespace shopday
