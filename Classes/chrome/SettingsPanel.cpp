/*
 * Builds the settings panel and opens and closes it in one of two ways. In scaleIn mode the parts
 * stand in place at scale 0 and grow while the game runs on with its touches shut off; in slideIn
 * mode they wait far away, are set in place at once, and the director is paused. panelOpen holds
 * the state, and the activity's hooks are told of opening, closing and leaving. build() needs the
 * owner's panel layer to exist.
 */
#include "chrome/SettingsPanel.h"

#include "chrome/ActivityChrome.h"
#include "engine/scene/Director.h"
#include "shell/Globals.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

constexpr int kPanelZ = 500;
constexpr Point kAfar{50000, 50000};
// Indexed by Slot, so the order must follow that enum. The last entry is only where the Levels
// button is built in scaleIn mode; from the first opening on, shownPlace() takes menuButtonShownAt
// instead.
constexpr std::array<Point, 6> kPlaces{{{895, 580}, {367, 525}, {673, 525}, {733, 280}, {287, 280}, {287, 280}}};

}  // namespace

const SettingsPanelExtras& SettingsPanel::extras() const { return owner.config.settingsPanelExtras; }

bool SettingsPanel::slidesIn() const { return owner.config.settingsPanelMode == SettingsPanelMode::slideIn; }

void SettingsPanel::build() {
    const auto layer = [this](bool panelLayer) { return panelLayer ? owner.panelLayer : &owner; };
    settingsOpener = addButton(layer(extras().openerOnPanelLayer), "setting.png", {1e8f, 1e8f}, 200,
                               menuSelector(this, &SettingsPanel::menu_setting));
    settingsOpener.item->setScale(0);

    Layer* behind = layer(extras().backgroundOnPanelLayer);
    if (slidesIn()) {
        blackBackground =
            addButton(behind, "black_bg.png", kAfar, kPanelZ, menuSelector(this, &SettingsPanel::menu_setting_black_bg))
                .menu;
        board = addSprite(owner.panelLayer, "setting_bg.png", kAfar, kPanelZ);
    } else {
        blackBackground = addSprite(behind, "black_bg.png", kFrameCentre, kPanelZ);
        board = addSprite(owner.panelLayer, "setting_bg.png", kFrameCentre, kPanelZ);
        blackBackground->setScale(0);
        board->setScale(0);
    }
    buildButtons();
}

void SettingsPanel::buildButtons() {
    const auto add = [this](Slot slot, const char* picture, int z, void (SettingsPanel::*callback)()) {
        const Point at = slidesIn() ? kAfar : kPlaces[slot];
        buttons[slot] = addButton(owner.panelLayer, picture, at, z, menuSelector(this, callback));
        if (!slidesIn()) buttons[slot].item->setScale(0);
    };
    add(Close, "close.png", extras().closeAndSoundZ, &SettingsPanel::menu_setting_close);
    add(Home, "home.png", kPanelZ, &SettingsPanel::menu_setting_home);
    add(Sound, soundButtonPicture(), extras().closeAndSoundZ, &SettingsPanel::menu_setting_sound);
    add(Next, "next.png", kPanelZ, &SettingsPanel::menu_setting_next);
    add(Share, "share.png", kPanelZ, &SettingsPanel::menu_setting_share);
    add(Levels, "menu.png", kPanelZ, &SettingsPanel::menu_setting_menu);

    // Next is built even without a next activity, so loops over all the buttons find an item in
    // its slot.
    buttons[Next].item->setVisible(owner.config.nextActivity.has_value());
    buttons[Next].item->setEnabled(owner.config.nextActivity.has_value());
}

// Flags that are not set in how leave the menu alone, so the call that restores must pass the same
// how as the one that took away.
void SettingsPanel::switchOpener(OpenerOff how, bool on) const {
    if (how.hidden) settingsOpener.menu->setVisible(on);
    if (how.disabled) settingsOpener.menu->setEnabled(on);
}

Point SettingsPanel::shownPlace(Slot slot) const { return slot == Levels ? extras().menuButtonShownAt : kPlaces[slot]; }

// Sends the buttons to one common point, or with no point each to its own place. Without a next
// activity Next stays where it was built.
void SettingsPanel::placeButtons(std::optional<Point> allAt) {
    for (const Slot slot : {Close, Home, Sound, Next, Share, Levels}) {
        if (slot == Next && !owner.config.nextActivity) continue;
        buttons[slot].menu->setPosition(onScreen(allAt.value_or(shownPlace(slot))));
    }
}

void SettingsPanel::setButtonsTouchable(bool touchable) {
    // Close is not in this list and keeps its touch switch as it is.
    for (const Slot slot : {Home, Sound, Next, Share, Levels}) buttons[slot].menu->setTouchEnabled(touchable);
}

void SettingsPanel::press(const Button& button) const {
    playClick();
    if (extras().pressEffects) playPressEffect(button.item);
}

void SettingsPanel::menu_setting() {
    if (extras().opensOnlyWhenClosed && panelOpen != 0) return;
    // Both values merely mean open; the tests here compare with 0.
    panelOpen = slidesIn() ? 1000 : 1;
    // Needed on each opening, since closing sends the buttons far away in either mode.
    showbutton();
    if (slidesIn()) {
        blackBackground->setPosition(onScreen(kFrameCentre));
        board->setPosition(onScreen(kFrameCentre));
        director().pause();
    } else {
        playClick();
        playPressEffect(settingsOpener.item);
        switchOpener(extras().openerWhileOpen, false);
        owner.setTouchEnabled(false);
        setButtonsTouchable(true);
        blackBackground->run(scaleTo(0.3f, designRatioX(), designRatioY()));
        board->run(scaleTo(0.3f, designRatioX(), designRatioY()));
        // The buttons take 0.6 seconds against 0.3 for the board, so they are still growing when
        // it is at full size.
        for (const Button& button : buttons) button.item->run(scaleTo(0.6f, designScale()));
    }
    owner.onSettingsOpened();
}

void SettingsPanel::menu_setting_close() {
    if (extras().opensOnlyWhenClosed && panelOpen == 0) return;
    panelOpen = 0;
    if (slidesIn()) {
        blackBackground->setPosition(onScreen(kAfar));
        board->setPosition(onScreen(kAfar));
        placeButtons(kAfar);
        director().resume();
    } else {
        playClick();
        // This moves the buttons away at once, so their shrinking below is not seen. It still
        // matters, because the next opening must grow them from 0.
        hidebutton();
        setButtonsTouchable(false);
        blackBackground->run(scaleTo(extras().backgroundShrinkTime, 0));
        board->run(scaleTo(0.5f, 0));
        for (const Button& button : buttons) button.item->run(scaleTo(0.3f, 0));
        // With a delay of 0.3 and the default shrink time of 0.6, play takes touches again while
        // the backdrop is half way through shrinking. onSettingsClosed does not wait for this and
        // runs first.
        if (extras().ungateDelay > 0) {
            owner.scheduleOnce({this, &SettingsPanel::menu_setting_close_touchoff}, extras().ungateDelay);
        } else {
            menu_setting_close_touchoff();
        }
    }
    owner.onSettingsClosed();
}

void SettingsPanel::menu_setting_close_touchoff() {
    switchOpener(extras().openerWhileOpen, true);
    owner.setTouchEnabled(true);
}

void SettingsPanel::leaveBy(Slot slot, Exit exit) {
    // The hook comes before the click, so an activity that stops its sounds there does not cut the
    // click off.
    owner.onLeavingSettings(exit);
    press(buttons[slot]);
}

void SettingsPanel::menu_setting_home() {
    leaveBy(Home, Exit::Home);
    showScreen(Screen::Home);
}

void SettingsPanel::menu_setting_menu() {
    leaveBy(Levels, Exit::Menu);
    showScreen(Screen::Levels);
}

void SettingsPanel::menu_setting_next() {
    leaveBy(Next, Exit::Next);
    if (extras().nextDelay > 0) {
        owner.scheduleOnce({this, &SettingsPanel::gonext}, extras().nextDelay);
    } else {
        gonext();
    }
}

// After the last activity the day begins again.
void SettingsPanel::gonext() { showScreen(owner.config.nextActivity.value_or(Screen::Shopping)); }

void SettingsPanel::menu_setting_share() {
    if (extras().shareAnswers) press(buttons[Share]);
}

void SettingsPanel::menu_setting_sound() {
    // Growing on opening counts as a running action: a tap 0.4 seconds after opening falls within
    // the 0.6 seconds of growth and is ignored.
    if (!extras().pressEffects && buttons[Sound].item->runningActionCount() > 0) return;
    press(buttons[Sound]);
    globals.music = globals.music == 0 ? 1 : 0;
    // Asked for again after the flip, as the picture has to match the new setting.
    setPicture(buttons[Sound].item, soundButtonPicture());
}

}  // namespace shopday
