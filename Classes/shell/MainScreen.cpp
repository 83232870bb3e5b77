/*
 * Sets up a bare screen that reports itself to analytics, hides the promotions and records touches
 * in its own coordinates. The back key closes a popup if one is open.
 */
#include "shell/MainScreen.h"

#include "engine/core/Log.h"
#include "engine/input/Dispatcher.h"
#include "shell/GoogleAnalytics.h"
#include "shell/demoClass.h"

namespace shopday {

bool MainScreen::init() {
    if (!Layer::init()) return false;
    GoogleAnalytics::sendScreen("MainScreen");
    demoClass::VyxPromotion_ShowHomeScreenPopup(false);
    demoClass::VyxPromotion_HideMoreButton();

    keyboardListener = listenToKeys();
    // Needs the listener made just above. The back key stays dead for the first second.
    DisableKeyBack();
    scheduleOnce(&MainScreen::EnabledKeyBack, 1.0f);

    touchListener = listenToTouches(this);
    dispatcher().setEnabled(true);
    scheduleOnce(Start_Vocal, 1.0f);
    return true;
}

bool MainScreen::touchBegan(const Touch& touch) {
    touchPoint = toLocal(touch.location);
    return true;
}

void MainScreen::touchEnded(const Touch& touch) {
    touchPoint = toLocal(touch.location);
    logDebug("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

// Closing a popup also brings back the promotions that init put away.
void MainScreen::handleKeyReleased(Key key) {
    if (key != Key::Back) return;
    if (Node* popup = childByTag(kPopupTag)) {
        popup->removeFromParent();
        demoClass::VyxPromotion_ShowHomeScreenPopup(true);
        demoClass::VyxPromotion_ShowMoreButton();
    } else {
        demoClass::getInstance();
    }
}

}  // namespace shopday
