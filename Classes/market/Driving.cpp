/*
 * Drives the trolley along the aisle from an on-screen joystick. The touch handlers grab, steer
 * and release the knob, which sets no more than a velocity and a wheel step; flying, while it is
 * scheduled, turns these into movement of the trolley's parts, the drop zone and the load. At
 * either stop the parts are set to fixed places, and pushing on at the right one leads to
 * reachAisleEnd. update keeps the trolley in the middle of the window and works out where the
 * slots for the load now are.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "market/MarketScene.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

constexpr float kSpeed = 5;
constexpr float kSpin = 20;
constexpr float kLeftStop = 512;
constexpr float kRightStop = 4512;
constexpr int kJoystickZ = 100;

// Where a stop sets each of trolleyParts() back to, one step short of itself.
using Snap = std::array<float, 7>;
// The order must match trolleyParts(). The body starts at 512 and the shadow at 560, so their
// entries are 517 and 565, and a step of 5 to the left ends exactly on the starting places.
constexpr Snap kLeftSnap{517, 517, 565, 492, 646, 520, 621};
constexpr Snap kRightSnap{4507, 4507, 4556, 4483, 4637, 4511, 4612};

// x counts from the drop zone.
constexpr std::array<Point, 10> kSlots{
    {{0, 167}, {45, 167}, {-45, 167}, {0, 177}, {55, 177}, {-55, 177}, {0, 187}, {45, 187}, {-45, 187}, {0, 197}}};

// The knob's reach is cut like a noughts-and-crosses board. Each coordinate of the answer is -1, 0 or 1; the lines
// belong to the four straight directions, and where they cross, to north and south.
Point directionOf(Point offset, float radius) {
    // With a radius of 90 the lines lie 30 from the centre: (10, 50) gives north, (50, 10) east,
    // (50, 50) north-east, and (10, 10) the zero point, which steer ignores.
    const float line = radius / 3;
    const float across = std::abs(offset.x);
    const float up = std::abs(offset.y);
    const Point signs{std::copysign(1.0f, offset.x), std::copysign(1.0f, offset.y)};
    if (across <= line && up >= line) return {0, signs.y};
    if (across < line) return {};
    return {signs.x, up > line ? signs.y : 0};
}

const char* compassName(Point direction) {
    constexpr std::array kNames{"SW", "S", "SE", "W", "", "E", "NW", "N", "NE"};
    // South-west (-1, -1) gives index 0, the middle 4, east (1, 0) 5 and north (0, 1) 7. A
    // coordinate outside -1 to 1 could leave the table.
    return kNames[static_cast<std::size_t>(4 + 3 * direction.y + direction.x)];
}

}  // namespace

float MarketScene::HeronsFormula(Point a, Point b, Point c) {
    const float ab = distance(a, b);
    const float bc = distance(b, c);
    const float ca = distance(c, a);
    // Half the perimeter: sides 3, 4 and 5 give 6, and the root of 6 * 3 * 2 * 1 is an area of 6.
    const float half = (ab + bc + ca) / 2;
    // Rounding can take a flat triangle just below zero.
    return std::sqrt(std::max(0.0f, half * (half - ab) * (half - bc) * (half - ca)));
}

void MarketScene::buildTrolley() {
    trolleyShadow = addSprite(worldLayer, "trolly_shadow.png", {560, 34}, kTrolleyBackZ);
    trolleyBack = addSprite(worldLayer, "trolly_1.png", {kLeftStop, 183}, kTrolleyBackZ);
    trolleyFront = addSprite(worldLayer, "trolly_2.png", {kLeftStop, 183}, kTrolleyFrontZ);
    trolleyWheels = {
        addSprite(worldLayer, "trolly_tyre.png", {487, 39}, kTrolleyFrontZ),
        addSprite(worldLayer, "trolly_tyre.png", {641, 39}, kTrolleyFrontZ),
        addSprite(worldLayer, "trolly_tyresmall.png", {515, 54}, kTrolleyFrontZ),
        addSprite(worldLayer, "trolly_tyresmall.png", {616, 54}, kTrolleyFrontZ),
    };
    // Never shown, but its x is the origin of the load's slots. It is not one of trolleyParts(),
    // so flying has to move it separately.
    trolleyDropZone = addSprite(worldLayer, "Icon.png", {551, 200}, kTrolleyFrontZ);
    trolleyDropZone->setScale(4 * designRatioX(), 1.5f * designRatioY());
    trolleyDropZone->setVisible(false);
}

std::array<Sprite*, 7> MarketScene::trolleyParts() const {
    return {trolleyBack,      trolleyFront,     trolleyShadow,   trolleyWheels[0],
            trolleyWheels[1], trolleyWheels[2], trolleyWheels[3]};
}

void MarketScene::buildJoystick() {
    joystickBase = addSprite(this, "Joystick_Direction.png", {100, 100}, kJoystickZ);
    joystickKnob = addSprite(this, "Joystick_Move.png", {100, 100}, kJoystickZ);
    joystickBase->setScale(1.8f);
    // Reach and centre are stored once, so neither the pulse of the hint nor a dragged knob
    // changes what steer measures against.
    joystickRadius = joystickBase->size().width / 2 * designScale();
    joystickCenter = joystickBase->position();
    showJoystick(false);
}

void MarketScene::showJoystick(bool shown) {
    joystickBase->setVisible(shown);
    joystickKnob->setVisible(shown);
}

void MarketScene::grabJoystick(Point finger) {
    if (joystickEnabled && joystickKnob->isVisible() && joystickKnob->boundingBox().contains(finger)) {
        joystickDragging = true;
    }
}

// Outside the knob's reach, and in the middle of it, the trolley keeps its course.
void MarketScene::steer(Point finger) {
    if (!joystickDragging || distance(finger, joystickCenter) >= joystickRadius) return;
    joystickKnob->setPosition(finger);
    const Point direction = directionOf(finger - joystickCenter, joystickRadius);
    if (direction == Point{}) return;

    logDebug("%s", compassName(direction));
    // A diagonal has a full x of 1 or -1, so it drives the trolley as fast as a straight push.
    // Straight up or down gives a velocity that is not zero but moves nothing sideways.
    trolleyVelocity = direction * kSpeed;
    wheelSpinStep = direction.x * kSpin;
    // The trolley stands under the card at the end, though a finger held since before it may still steer.
    setCartRattling(direction.x != 0 && !aisleEndCardOpen);
}

void MarketScene::releaseJoystick() {
    setCartRattling(false);
    joystickDragging = false;
    joystickKnob->setPosition(joystickCenter);
    // With no velocity flying returns at once, so the trolley stops where it is, without coasting.
    trolleyVelocity = {};
    wheelSpinStep = 0;
}

void MarketScene::setCartRattling(bool rattling) {
    // steer asks again on every move of the finger. Without the flag each request would start
    // another loop and overwrite the id needed to stop the one before.
    if (rattling && cartSoundStopped) cartSoundId = startLoop(kCartSound);
    if (!rattling && !cartSoundStopped) trolly_sound_stop();
    cartSoundStopped = !rattling;
}

void MarketScene::flying() {
    if (!joystickDragging || trolleyVelocity == Point{}) return;
    endJoystickHint();

    // Read before the stops are checked, so that the step below covers the snap as well as the
    // drive.
    const float before = trolleyBack->x();
    // The snap has to come before the step. Pushed right at 4512, the body goes back to 4507 and
    // then forward 5, so it ends at 4512 and the load moves by 0.
    holdAtStops();
    for (Sprite* part : trolleyParts()) part->setX(part->x() + trolleyVelocity.x * designRatioX());
    turnWheels();

    // The load takes the body's whole step, the snap at a stop included, or it would drift out of the basket.
    const float step = trolleyBack->x() - before;
    trolleyDropZone->setX(trolleyDropZone->x() + step);
    for (Sprite* item : std::span(takenItems).first(nextTakenIndex)) item->setX(item->x() + step);

    announceShelves();
}

void MarketScene::endJoystickHint() {
    // Only the first real push gets past this. A stopped pulse leaves whatever scale it had
    // reached, so both sprites are then given a fixed one.
    if (std::exchange(joystickHintState, Hint::Gone) == Hint::Gone) return;
    joystickBase->stopAllActions();
    joystickKnob->stopAllActions();
    joystickBase->setScale(1.3f * designScale());
    joystickKnob->setScale(designScale());
}

void MarketScene::holdAtStops() {
    const auto snapTo = [this](const Snap& places) {
        const auto parts = trolleyParts();
        for (std::size_t index = 0; index < parts.size(); ++index) parts[index]->setX(places[index] * designRatioX());
        // The wheels stand still while the trolley is pushed against a stop.
        wheelSpinStep = 0;
    };
    if (trolleyPlace() <= kLeftStop) snapTo(kLeftSnap);
    if (trolleyPlace() >= kRightStop) {
        snapTo(kRightSnap);
        // Steering back to the left from the stop must not set off the list check again.
        if (trolleyVelocity.x > 0) reachAisleEnd();
    }
}

void MarketScene::turnWheels() {
    // The first wheel is the reference, and the others are set from it one step ahead: from 0 with
    // a step of 20 it turns to 20 and they to 40. Because their angles are not added up
    // separately, they cannot drift apart.
    const float lead = trolleyWheels.front()->rotation() + wheelSpinStep;
    for (Sprite* wheel : trolleyWheels) wheel->setRotation(lead + wheelSpinStep);
    trolleyWheels.front()->setRotation(lead);
}

void MarketScene::announceShelves() {
    const float place = trolleyPlace();
    if (place <= kLeftStop || place >= kRightStop) return;
    const auto firstReaches = [&](itemCategory category, float from) {
        // The flag is set only once the place is reached, as the left side of the test is
        // evaluated first. After that it keeps the voice from repeating, since the place goes on
        // satisfying the test.
        return place >= from && !std::exchange(shelfVoiceFlags[category], true);
    };
    if (firstReaches(Toy, 2192)) scheduleOnce(SoundFile::ohhsToy, 0.1f);
    if (firstReaches(ColdDrink, 1897)) audio().playEffect(shelfOf(ColdDrink).cornerVoice);
    if (firstReaches(Clothes, 2867)) audio().playEffect(shelfOf(Clothes).cornerVoice);
    logDebug("Trolly_Sprite_1 = %f", trolleyBack->x());
}

void MarketScene::update(float /*dt*/) {
    // The world moves against the trolley: in a window 1024 wide, a body at x 512 puts the layer
    // at 0, and one at 1512 puts it at -1000.
    worldLayer->setPosition({windowSize.width / 2 - trolleyBack->x(), 0});
    std::ranges::transform(kSlots, trolleySlots.begin(), [this](Point slot) {
        return onScreen(slot) + Point{trolleyDropZone->x(), 0};
    });
    if (coinCount < kCoins) ++frameCount;
}

}  // namespace shopday
