#include "toolkit/VyxNavigation.h"

#include <map>

#include "engine/scene/Transitions.h"

namespace shopday {
namespace {

const std::map<VyxTransition, Transition>& transitions() {
    using enum VyxTransition;
    using namespace transition;
    static const std::map<VyxTransition, Transition> table{
        {CrossFade, crossFade()},
        {FadeThroughBlack, fadeThroughBlack()},
        {TilesFromBottomLeft, fadeTiles(kUp + kRight)},
        {TilesDownwards, fadeTiles(kDown)},
        {TilesFromTopRight, fadeTiles(kDown + kLeft)},
        {TilesUpwards, fadeTiles(kUp)},
        {FlipAngular, flip(kUp + kRight, Zoom::No)},
        {FlipHorizontal, flip(kUp, Zoom::No)},
        {FlipVertical, flip(kRight, Zoom::No)},
        {JumpZoom, jumpZoom()},
        {MoveInFromBottom, moveIn(kUp)},
        {MoveInFromLeft, moveIn(kRight)},
        {MoveInFromRight, moveIn(kLeft)},
        {MoveInFromTop, moveIn(kDown)},
        {PageTurn, turnPage()},
        {None, nullptr},
        {WipeHorizontal, wipe(kRight)},
        {WipeOutwards, wipeOutwards()},
        {WipeInwards, wipeInwards()},
        {WipeCounterClockwise, wipeRound(Turn::CounterClockwise)},
        {WipeClockwise, wipeRound(Turn::Clockwise)},
        {WipeVertical, wipe(kDown)},
        {RotateZoom, rotateZoom()},
        {ShrinkGrow, shrinkGrow()},
        {SlideInFromBottom, slideIn(kUp)},
        {SlideInFromLeft, slideIn(kRight)},
        {SlideInFromRight, slideIn(kLeft)},
        {SlideInFromTop, slideIn(kDown)},
        {SplitColumns, split(kUp)},
        {SplitRows, split(kRight)},
        {TurnOffTiles, turnOffTiles()},
        {ZoomFlipAngular, flip(kUp + kRight, Zoom::Yes)},
        {ZoomFlipHorizontal, flip(kUp, Zoom::Yes)},
        {ZoomFlipVertical, flip(kRight, Zoom::Yes)},
    };
    return table;
}

}  // namespace

void VyxNavigation::presentView(Scene* scene, VyxTransition transition, float duration) {
    const auto entry = transitions().find(transition);
    if (entry != transitions().end()) director().replaceScene(scene, entry->second, duration);
}

}  // namespace shopday
