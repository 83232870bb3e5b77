/*
 * Turns a screen's name into a newly built scene and makes it the running one. This is the one
 * place here that knows the class behind each screen.
 */
#include "shell/Screens.h"

#include "cleaning/CleanningView.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "fruit/FruitCutting.h"
#include "market/MarketScene.h"
#include "recycling/RecycleArea.h"
#include "shell/HomeScreen.h"
#include "shell/LevelScreen.h"

namespace shopday {
namespace {

// The scene is built during the call, so whatever the new screen reads while it builds must be set
// beforehand. A value outside the enum gives null.
Scene* sceneOf(Screen screen) {
    switch (screen) {
        case Screen::Home:
            return HomeScreen::scene();
        case Screen::Levels:
            return LevelScreen::scene();
        case Screen::Shopping:
            return MarketScene::scene();
        case Screen::Recycling:
            return RecycleArea::scene();
        case Screen::FruitCutting:
            return FruitCutting::scene();
        case Screen::Cleaning:
            return CleanningView::scene();
    }
    return nullptr;
}

}  // namespace

void showScreen(Screen screen) { director().replaceScene(sceneOf(screen)); }

void logTouchEnd(Point point) { logDebug("--->  X : %3.0f  Y : %3.0f", point.x, point.y); }

}  // namespace shopday
