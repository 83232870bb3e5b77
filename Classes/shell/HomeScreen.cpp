/*
 * Runs the home screen: init places the title, the play button and the parts outside the frame,
 * and from then on timers and touches drive them. One repeating timer brings in the play button
 * and then gives way to another that keeps the title moving. A touch on the title sets off the
 * same title effects out of turn. Play waits for its jump to finish before it changes the screen.
 * Two locks hold back early or repeated input: playLock until the entrance is over, titleTouchLock
 * for three seconds after a touch on the title.
 */
#include "shell/HomeScreen.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Dispatcher.h"
#include "shell/Globals.h"
#include "shell/SoundFile.h"
#include "shell/demoClass.h"

namespace shopday {
namespace {

constexpr float kJumpTime = 0.7f;
// Longer than kJumpTime, so the 0.7 second jump has ended before the scheduled step follows at
// 0.8.
constexpr float kAfterJump = 0.8f;

void jumpPressed(Menu* menu, Point to, float height) {
    playClick();
    menu->run(ease(backOut, jumpTo(kJumpTime, onScreen(to), height, 1)));
}

// The scale is absolute while the turn is relative: the node ends at the given share of its design
// scale, after one full turn from wherever it stood.
Action* spinTo(float seconds, float scale) {
    return spawn(scaleTo(seconds, scale * designScale()), rotateBy(seconds, 360));
}

}  // namespace

bool HomeScreen::init() {
    if (!Layer::init()) return false;
    demoClass::VyxPromotion_ShowMoreButton();
    demoClass::VyxPromotion_ShowHomeScreenPopup(true);
    audio().preload("Title.m4a");
    audio().preload(kClickSound);
    // Both sound pictures are loaded, because the settings panel swaps one for the other while the
    // screen runs.
    textures().preload({"bg.png", "name.png", "play.png", "setting.png", "soundon.png", "soundof.png", "share.png"});
    scheduleOnce(SoundFile::title, 1.0f);

    background = addBackdrop(this, "bg.png");
    // The title starts above its place at scale 0, then grows, turns once and moves to its place
    // within the same second.
    titleSprite = addSprite(this, "name.png", {1000, 1000});
    titleSprite->setScale(0);
    titleSprite->run(spawn(spinTo(1.0f, 1), moveTo(1.0f, onScreen({395, 536}))));

    const Button play = addButton(this, "play.png", {435, 1000}, 1, menuSelector(this, &HomeScreen::menu_play_method));
    playItem = play.item;
    playMenu = play.menu;
    buildSpares();

    scheduleOnce(&HomeScreen::onload, 5.0f);
    schedule(&HomeScreen::btnEffect, 0.5f);
    // Touches and the play button wake at 3 seconds, after btnEffect has made its five half-second
    // ticks. A touch on the title therefore cannot change effectStep while btnEffect is still
    // counting with it.
    scheduleOnce(&HomeScreen::methodtouch, 3.0f);
    create_SettingPanel();

    keyboardListener = listenToKeys();
    listenToTouches(this);
    dispatcher().setEnabled(true);
    return true;
}

// The first tick drops the play button with a bounce, and ticks 2 to 4 only pass the time. The
// fifth, about 2.5 seconds in, sets effectStep back to 1, where textEffect expects to start, and
// hands over to that slower timer.
void HomeScreen::btnEffect() {
    ++effectStep;
    if (effectStep == 1) playMenu->run(ease(bounceOut, moveTo(1.0f, onScreen({435, 198}))));
    if (effectStep == 5) {
        effectStep = 1;
        unschedule(&HomeScreen::btnEffect);
        schedule(&HomeScreen::textEffect, 5.0f);
    }
}

// Alternates between two effects: step 1 plays the press effect and sets 2, and step 2 shrinks the
// title to a fifth and back with two turns and sets 1. A touch on the title also takes a turn, so
// the next timed call plays the other effect.
void HomeScreen::textEffect() {
    if (effectStep == 1) {
        playPressEffect(titleSprite);
        effectStep = 2;
    } else {
        titleSprite->run(sequence(spinTo(0.5f, 0.2f), spinTo(0.5f, 1)));
        effectStep = 1;
    }
}

void HomeScreen::methodtouch() {
    setTouchEnabled(true);
    playLock = 0;
}

bool HomeScreen::touchBegan(const Touch& touch) {
    if (isTouchEnabled() && titleTouchLock == 0 && titleSprite->boundingBox().contains(toLocal(touch.location))) {
        titleTouchLock = 1;
        // The running effect is stopped first, so that two sets of actions do not pull at the
        // title's scale at once.
        titleSprite->stopAllActions();
        textEffect();
        scheduleOnce(SoundFile::title, 0.1f);
        scheduleOnce(&HomeScreen::temp_method, 3.0f);
    }
    return true;
}

void HomeScreen::touchEnded(const Touch& touch) {
    if (isTouchEnabled()) logTouchEnd(touch.location);
}

void HomeScreen::handleKeyReleased(Key /*key*/) {
    demoClass::getInstance();
    logDebug("Back Key Click");
}

// Until methodtouch clears playLock from 100 to 0, a press does nothing, not even click.
void HomeScreen::menu_play_method() {
    if (playLock != 0) return;
    jumpPressed(playMenu, {435, 158}, 50);
    scheduleOnce(&HomeScreen::play_method, kAfterJump);
}

void HomeScreen::play_method() {
    playMenu->setEnabled(false);
    playItem->setEnabled(false);
    demoClass::VyxPromotion_ShowHomeScreenPopup(false);
    showScreen(Screen::Levels);
}

// Covers play, more and radio only. The settings panel's menu has its own switch.
void HomeScreen::setButtonsEnabled(bool enabled) {
    for (Menu* menu : {playMenu, moreMenu, radioMenu}) menu->setEnabled(enabled);
}

void HomeScreen::buildSpares() {
    const Button more = addButton(this, "more.png", {1e9f, 1e9f}, 1, menuSelector(this, &HomeScreen::menu_more_method));
    moreItem = more.item;
    moreMenu = more.menu;
    const Button radio =
        addButton(this, "radio.png", {1e8f, 1e8f}, 1, menuSelector(this, &HomeScreen::menu_sound_method));
    radioItem = radio.item;
    radioMenu = radio.menu;
    speakerSprite = addSprite(this, "speaker.png", {140, 1000}, 50);
    waveSprite = addSprite(this, "Wave_1.png", {2.01e7f, 1.81e7f}, 50000);
    for (Node* spare : std::initializer_list<Node*>{radioItem, speakerSprite, waveSprite}) stretchWithFrame(spare);

    // Eight pictures of half a second each make a loop of four seconds.
    for (int frame = 1; frame <= 8; ++frame) waveAnimation.pictures.push_back(format("Wave_%d.png", frame));
    waveAnimate = animate(waveAnimation);
    waveRepeat = repeatForever(waveAnimate);
    waveSprite->run(waveRepeat);

    // With sound on, the speaker beats between 90 and 100 per cent of its size, 0.2 seconds each
    // way. Otherwise it stays still and the wave is moved even farther out.
    if (globals.music == 1) {
        speakerSprite->run(repeatForever(sequence(scaleTo(0.2f, 0.9f * designRatioX(), 0.9f * designRatioY()),
                                                  scaleTo(0.2f, designRatioX(), designRatioY()))));
    } else {
        waveSprite->setPosition(onScreen({2.01e9f, 1.81e9f}));
    }
}

void HomeScreen::menu_more_method() {
    if (playLock != 0) return;
    jumpPressed(moreMenu, {68, 296}, 68);
    scheduleOnce(&HomeScreen::more_method, kAfterJump);
}

void HomeScreen::menu_sound_method() {
    if (radioMenu->runningActionCount() > 0) return;
    playClick();
    scheduleOnce(&HomeScreen::sound_method, kAfterJump);
    if (globals.music == 0) {
        speakerSprite->run(pulse(0.2f, 0.9f));
        globals.music = 1;
        waveSprite->setPosition(onScreen({200, 180}));
    } else {
        speakerSprite->stopAllActions();
        globals.music = 0;
        waveSprite->setPosition(onScreen({2.01e8f, 1.81e8f}));
    }
}

}  // namespace shopday
