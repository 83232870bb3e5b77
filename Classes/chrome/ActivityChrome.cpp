/*
 * Loads, builds and moves the in-play buttons that activities share, and leads out of an activity.
 * Setup runs through preload, buildPanelLayer, the settings panel's own build and buildHud; the
 * panel layer has to exist before the settings panel, which hangs its parts on it. The ids in
 * loops tie looping sounds to the layer's life, and cleanup stops them.
 */
#include "chrome/ActivityChrome.h"

#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

constexpr Point kParked{1e8f, 1e8f};

}  // namespace

void ActivityChrome::preload(std::vector<std::string> pictures, const std::vector<std::string>& sounds) {
    pictures.insert(pictures.end(), {"labelcomp_bg.png", "labelcomp_level.png", "labelcomp_blank.png",
                                     "labelcomp_star.png", "labelcomp_home.png", "labelcomp_menu.png",
                                     "labelcomp_next.png", "labelcomp_close.png", "black_bg.png", "setting_bg.png",
                                     "menu.png", "next.png", "home.png", "close.png", "particle_star.png"});
    textures().preload(pictures);
    for (const std::string& sound : sounds) audio().preload(sound);
    for (const char* sound : {kClickSound, "firecraker.mp3", "Star.m4a"}) audio().preload(sound);
}

void ActivityChrome::buildPanelLayer() {
    panelLayer = make<Layer>();
    panelLayer->setY(config.settingsPanelExtras.panelLayerY);
    addChild(panelLayer, 5000);
}

void ActivityChrome::buildHud() {
    hudMenuButton = addHudButton("menu.png", config.menuButtonPosition, 1001, &ActivityChrome::method_one);
    // Without a next position hudNextButton stays empty, so parkHud and restoreHud make the same
    // test before they touch its menu.
    if (config.nextButtonPosition) {
        hudNextButton = addHudButton("next.png", *config.nextButtonPosition, 1002, &ActivityChrome::method_two);
    }
}

Button ActivityChrome::addHudButton(const char* picture, Point at, int tag, void (ActivityChrome::*callback)()) {
    const Button button = addButton(this, picture, at, 100, menuSelector(this, callback));
    stretchWithFrame(button.item, 0.8f);
    button.item->setTag(tag);
    return button;
}

// Moves the menus by position alone and leaves their visible and enabled flags as they were.
// Repeated calls during one drag change nothing more.
void ActivityChrome::parkHud() {
    hudMenuButton.menu->setPosition(onScreen(kParked));
    if (config.nextButtonPosition) hudNextButton.menu->setPosition(onScreen(kParked));
}

void ActivityChrome::restoreHud() {
    hudMenuButton.menu->setPosition(onScreen(config.menuButtonPosition));
    if (config.nextButtonPosition) hudNextButton.menu->setPosition(onScreen(*config.nextButtonPosition));
}

// Shuts the button and both input switches before the screen change, so that a second tap or key
// does not ask for another one.
void ActivityChrome::leaveBy(const Button& button, Screen target) {
    button.item->setEnabled(false);
    audio().stopAllEffects();
    setTouchEnabled(false);
    setKeyboardEnabled(false);
    showScreen(target);
    // Only now, because an activity may stop all sounds while it is built.
    playClick();
}

void ActivityChrome::handleKeyReleased(Key /*key*/) {
    audio().stopAllEffects();
    showScreen(Screen::Levels);
    if (config.backKeyLog) logDebug("Tested OK");
}

EffectId ActivityChrome::startLoop(const std::string& file) { return loops.emplace_back(audio().loopEffect(file)); }

// Leaving stops all sounds, but a finger can start a loop in what is left of that frame, and an activity that is
// dropped before it is shown is never left at all.
void ActivityChrome::cleanup() {
    // The list is swapped for an empty one first, so a second cleanup finds nothing to stop. An id
    // whose loop was stopped early is still listed and is stopped once more here.
    for (const EffectId loop : std::exchange(loops, {})) audio().stopEffect(loop);
    Layer::cleanup();
}

}  // namespace shopday
