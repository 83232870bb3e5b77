/*
 * Shows the splash picture and polls the settings store until the expansion file is reported as
 * mounted. init() starts the poll, CheckOBB() ends it, and RunMyScene() puts the main screen in
 * place of this one half a second later.
 */
#include "shell/SplashScreen.h"

#include "engine/scene/Director.h"
#include "shell/MainScreen.h"
#include "shell/Store.h"
#include "shell/demoClass.h"

namespace shopday {

bool SplashScreen::init() {
    if (!Layer::init()) return false;
    demoClass::VyxPromotion_HideMoreButton();

    splashSprite = addBackdrop(this, "Splash.png");
    splashSprite->setPosition(size().middle());

    Label* label = Label::createWithSystemFont("Loading...", "Arial Rounded MT Bold", 50, TextAlign::Left);
    label->setColor(kBlack);
    label->setOpacity(0);
    label->setPosition({size().middle().x, 150});
    addChild(label);

    schedule(&SplashScreen::CheckOBB);
    return true;
}

void SplashScreen::CheckOBB() {
    if (!settings().getBool(key::kExpansionMounted)) return;
    // The next splash is to wait for a report of its own.
    store(key::kExpansionMounted, false);
    // Without this, a second report within the half second would schedule the change of scene
    // again.
    unschedule(&SplashScreen::CheckOBB);
    scheduleOnce(&SplashScreen::RunMyScene, 0.5f);
}

void SplashScreen::RunMyScene(float /*dt*/) {
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadVyxPromotion();
    director().replaceScene(MainScreen::createScene());
}

}  // namespace shopday
