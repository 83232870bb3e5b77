#pragma once

#include "engine/scene/Director.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// Callers may hold these as numbers, so the order is fixed.
enum class VyxTransition {
    CrossFade,
    FadeThroughBlack,
    TilesFromBottomLeft,
    TilesDownwards,
    TilesFromTopRight,
    TilesUpwards,
    FlipAngular,
    FlipHorizontal,
    FlipVertical,
    JumpZoom,
    MoveInFromBottom,
    MoveInFromLeft,
    MoveInFromRight,
    MoveInFromTop,
    PageTurn,
    None,
    WipeHorizontal,
    WipeOutwards,
    WipeInwards,
    WipeCounterClockwise,
    WipeClockwise,
    WipeVertical,
    RotateZoom,
    ShrinkGrow,
    SlideInFromBottom,
    SlideInFromLeft,
    SlideInFromRight,
    SlideInFromTop,
    SplitColumns,
    SplitRows,
    TurnOffTiles,
    ZoomFlipAngular,
    ZoomFlipHorizontal,
    ZoomFlipVertical,
};

struct VyxNavigation {
    // A value that names no transition leaves the running scene in place.
    static void presentView(Scene* scene, VyxTransition transition, float duration);
    static void presentView(Scene* scene) { director().replaceScene(scene); }

    static void pushView(Scene* scene) { director().pushScene(scene); }
    static void popView() { director().popScene(); }
    static void popToRootView() { director().popToRootScene(); }

    static void end() { director().end(); }
    static void pause() { director().pause(); }
    static void resume() { director().resume(); }
};

}  // namespace shopday
