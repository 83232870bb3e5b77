/*
 * Plays one timed round in which scheduled timers throw the fruit and the bomb and count the clock
 * down. A swipe goes from the touch handlers to the coloured trail and on to strike(), which tests
 * the finger's point against each target and calls the cut method of the fruit it finds. Armed
 * flags let a throw score once at most, however many points of a swipe fall inside it. A spent
 * clock and a hit bomb both end in gameover(), which stops the timers and brings the panel a
 * second later.
 */
#include "fruit/FruitCutting.h"

#include <cstdlib>
#include <ctime>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/Dispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/MotionStreak.h"
#include "shell/Globals.h"
#include "shell/Store.h"
#include "shell/demoClass.h"

namespace shopday {
namespace {

constexpr ActivityChromeConfig kChrome{
    .activity = Screen::FruitCutting,
    .menuButtonPosition = {850, 650},
    .nextButtonPosition = Point{950, 650},
    .nextActivity = Screen::Cleaning,
    .starRule = cutStarRule,
    .completionExtras = {.thirdStarX = 705,
                         .replayDelay = 0.5f,
                         .parkHudOnOpen = true,
                         .menusOffOnOpen = {.disabled = true}},
    .settingsPanelMode = SettingsPanelMode::slideIn,
};

constexpr auto kBackdrop = "Fruitcut_BackGround.png";
constexpr auto kBombPicture = "Bomb.png";
constexpr auto kTrailPicture = "line.png";
constexpr auto kThrowSound = "Fruitthrow.m4a";
constexpr auto kSwooshSound = "Swoosh.m4a";
constexpr auto kCutSound = "Fruit Cutting.m4a";
constexpr auto kBlastSound = "Bomb Blast.m4a";

constexpr int kTrailZ = 5;
constexpr int kClockZ = 200;
constexpr int kTrailTag = 1;
constexpr int kPointsPerColor = 100;
constexpr int kRedSeconds = 10;
constexpr Color kYellow{255, 255, 0};

// Fourteen frames of 0.2 s last 2.8 s, longer than the 1 s that gameover() waits, so
// levelComplete() falls due while the blast is still playing. The names are built only here, and
// preloading, the waiting sprite and the animation all take them from this one list.
Animation explosion() {
    Animation animation{.secondsEach = 0.2f};
    for (int frame = 1; frame <= 14; ++frame) animation.pictures.push_back(format("bomb_anim_%d.png", frame));
    return animation;
}

// From a generator of their own, so that how a child swipes has no bearing on where the fruit fly.
Color randomColor() {
    // lrand48() is never negative, so the remainder lies in 0 to 255 and the cast loses nothing.
    const auto channel = [] { return static_cast<std::uint8_t>(lrand48() % 256); };
    return {channel(), channel(), channel()};
}

}  // namespace

// A row's number is also the index of its sprite and of its armed flag, so the method in row k has
// to call cut(k): row 3 names orange_method2, which calls cut(3). Moving a row without its method
// would score and splash for another fruit.
const Numbered<FruitCutting::Fruit, FruitCutting::kFruitCount> FruitCutting::kFruit{{{
    {"Orance_Full.png", "Orance_Cut.png", &FruitCutting::orange_crush, "orange_partical.plist", "Orange_Flits.png"},
    {"painepal_Full.png", "painepal_Cut.png", &FruitCutting::orange_method1, "yellow_partical.plist",
     "Orange_Flits.png"},
    {"orange3_Full.png", "orange3_Cut.png", &FruitCutting::orange_method2, "yellow_partical.plist", "Yellow_Flits.png"},
    {"orange4_Full.png", "orange4_Cut.png", &FruitCutting::orange_method3, "orange_partical.plist", "Orange_Flits.png"},
    {"orange5_Full.png", "orange4_Cut.png", &FruitCutting::orange_method4, "red_partical.plist", "red_Flits.png"},
    {"orange6_Full.png", "orange5_Cut.png", &FruitCutting::orange_method5, "green_partical.plist", "green_Flits.png"},
}}};

FruitCutting::FruitCutting() : SceneEntry(kChrome) { fruitArmed.all.fill(true); }

bool FruitCutting::init() {
    if (!Layer::init()) return false;
    demoClass::VyxPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    audio().stopAllEffects();
    preloadAssets();

    background = addBackdrop(this, kBackdrop);
    buildTargets();
    buildClock();
    // Seeds the generator behind randomColor() only; the throws draw from dice(). The seed counts
    // whole seconds, so two rounds begun within the same second get the same run of colours.
    srand48(std::time(nullptr));

    // Timers that fall due together run in this order: the bomb rides on a fruit that has just been thrown, and the
    // last throws are made before the clock ends the round.
    schedule(&FruitCutting::StartJump, 1.0f);
    schedule(&FruitCutting::BombJump, 5.0f);
    schedule(&FruitCutting::updatetime, 1.0f);

    buildPanelLayer();
    buildSettingsPanel();
    buildHud();
    keyListener = bindBackKey();
    listenToTouches(this);
    dispatcher().setEnabled(true);
    return true;
}

void FruitCutting::preloadAssets() {
    std::vector<std::string> pictures = explosion().pictures;
    pictures.insert(pictures.end(), {kBackdrop, kBombPicture, kTrailPicture, "particle_drop.png"});
    for (const Fruit& fruit : kFruit) pictures.insert(pictures.end(), {fruit.whole, fruit.cutOpen, fruit.splash});
    preload(pictures, {kThrowSound, kSwooshSound, kCutSound, kBlastSound});
}

// All wait outside the frame until they are needed.
void FruitCutting::buildTargets() {
    for (int k = 1; k <= kFruitCount; ++k) fruitSprite[k] = addSprite(this, kFruit[k].whole, {20000, 2000});
    bombSprite = addSprite(this, kBombPicture, {20000, 20000});
    explosionSprite = addSprite(this, explosion().pictures.front(), {3000, 3000});
}

void FruitCutting::buildClock() {
    timeCaptionLabel = addLabel(this, "Time:", 30, kWhite, {59, 657}, kClockZ);
    timeLabel = addLabel(this, std::to_string(timeLeft), 30, kWhite, {125, 657}, kClockZ);
}

// The count drops before it is shown: from 100, the first tick shows 99, the 90th reaches 10 and
// turns the label red, and the 100th reaches 0. Testing for exactly 0 is enough, because
// gameover() also removes this timer.
void FruitCutting::updatetime() {
    timeLabel->setText(std::to_string(--timeLeft));
    if (timeLeft <= kRedSeconds) timeLabel->setColor(kRed);
    if (timeLeft == 0) gameover();
}

// What is in the air flies on and can still be hit. If that is the bomb, the wait for the panel starts again.
void FruitCutting::gameover() {
    // Cancelling has to come first, or it would wipe out the levelComplete() queued below. It also
    // drops one still pending from an earlier call, so a late bomb hit cannot queue two.
    unscheduleAll();
    scheduleOnce(&FruitCutting::levelComplete, 1.0f);
}

void FruitCutting::StartJump() {
    // k keeps the fruit's number before the wrap: on the sixth throw throwIndex returns to 0 while
    // k stays 6, and the next throw takes fruit 1.
    const int k = ++throwIndex;
    if (throwIndex == kFruitCount) throwIndex = 0;
    throwX = 200 + dice().below(768);
    audio().playEffect(kThrowSound);
    fruitArmed[k] = true;
    fruitSprite[k]->setTexture(kFruit[k].whole);
    toss(fruitSprite[k]);
}

// Draws no throwX of its own. With six fruit in the cycle and a throw every fifth second, its
// companion changes: fruit 5 at 5 s, fruit 4 at 10 s, fruit 3 at 15 s.
void FruitCutting::BombJump() {
    bombArmed = true;
    bombSprite->setVisible(true);
    toss(bombSprite);
}

// The spin takes 2 s, the jump and the two squashes 1.5 + 0.1 + 0.1 = 1.7 s, so a toss is over
// after 2 s. The same fruit returns after 6 s and the bomb after 5 s, so no target is thrown while
// its last toss still runs.
void FruitCutting::toss(Sprite* target) const {
    const auto x = static_cast<float>(throwX);
    target->setPosition(onScreen({x, -100}));
    target->run(
        spawn(rotateBy(2.0f, 360), sequence(jumpTo(1.5f, onScreen({x, -150}), 800 * designRatioY(), 1),
                                            ease(powerOut(2), scaleTo(0.1f, designRatioX(), 0.8f * designRatioY())),
                                            ease(powerIn(2), scaleTo(0.1f, designRatioX(), designRatioY())))));
}

bool FruitCutting::touchBegan(const Touch& touch) {
    if (takesTouches()) {
        resetMotionStreak();
        addMotionStreakPoint(toLocal(touch.location));
    }
    return true;
}

void FruitCutting::touchMoved(const Touch& touch) {
    if (!takesTouches()) return;
    const Point point = toLocal(touch.location);
    addMotionStreakPoint(point);
    // The exchange starts the loop on the first move of a swipe only; touchEnded() clears the flag
    // for the next one. Since strike() is called from here alone, a tap without movement cuts
    // nothing.
    if (!std::exchange(swooshPlaying, true)) swooshSoundId = startLoop(kSwooshSound);
    strike(point);
}

void FruitCutting::touchEnded(const Touch& touch) {
    if (!takesTouches()) return;
    logTouchEnd(toLocal(touch.location));
    audio().stopEffect(swooshSoundId);
    swooshPlaying = false;
}

// Each swipe gets a fresh streak, so its trail is not joined to the end of the last one. The tag
// is the only handle on it: no pointer is kept that could outlive the removal.
void FruitCutting::resetMotionStreak() {
    if (Node* bladeTrail = childByTag(kTrailTag)) bladeTrail->removeFromParent();
    auto* bladeTrail = make<MotionStreak>(0.5f, 1.0f, 10.0f, kYellow, kTrailPicture);
    bladeTrail->setTag(kTrailTag);
    addChild(bladeTrail, kTrailZ);
}

void FruitCutting::addMotionStreakPoint(Point point) {
    auto* bladeTrail = static_cast<MotionStreak*>(childByTag(kTrailTag));
    if (!bladeTrail) return;  // the very first touch began while the gate was closed
    bladeTrail->moveHeadTo(point);
    // The count is raised before the test, so the colour changes with the 101st point. It carries
    // over from swipe to swipe, although each new streak starts yellow.
    if (++trailPointCount > kPointsPerColor) {
        bladeTrail->setColor(randomColor());
        trailPointCount = 0;
    }
}

// The fruit first, so that the one under the bomb still counts.
void FruitCutting::strike(Point point) {
    // There is no break, so a point where several fruit overlap cuts them all. Armed flags are not
    // looked at here; cut() and bombAnim() turn repeated hits away themselves.
    for (int k = 1; k <= kFruitCount; ++k) {
        if (!fruitSprite[k]->boundingBox().contains(point)) continue;
        fruitSprite[k]->setTexture(kFruit[k].cutOpen);
        (this->*kFruit[k].cut)();
    }
    if (bombSprite->boundingBox().contains(point)) {
        bombSprite->setVisible(false);
        bombAnim();
    }
}

void FruitCutting::cut(int fruit) {
    if (!std::exchange(fruitArmed[fruit], false)) return;
    audio().playEffect(kCutSound);
    ++cutCount;

    // The position is already in screen units, since toss() set it through onScreen(), so it is
    // passed on without a second conversion.
    const Point spot = fruitSprite[fruit]->position();
    addParticles(this, kFruit[fruit].juice, {})->setPosition(spot);
    Sprite* splash = addSprite(this, kFruit[fruit].splash, {});
    splash->setPosition(spot);
    splash->setScale(0.7f * designScale());
    splash->run(fadeOut(2.0f));
}

void FruitCutting::bombAnim() {
    if (!std::exchange(bombArmed, false)) return;
    audio().playEffect(kBlastSound);
    explosionSprite->setPosition(bombSprite->position());
    explosionSprite->run(animate(explosion()));
    gameover();
}

void FruitCutting::onLeavingSettings(SettingsPanel::Exit exit) {
    resumePlaying();
    if (exit != SettingsPanel::Exit::Menu) unscheduleAll();
    if (exit == SettingsPanel::Exit::Next) audio().stopAllEffects();
}

// The settings panel pauses the director, and no other screen would ever resume it.
void FruitCutting::handleKeyReleased(Key key) {
    if (settingsPanel.panelOpen != 0) resumePlaying();
    ActivityChrome::handleKeyReleased(key);
}

void FruitCutting::pauseScene() {
    director().pause();
    // Effects are muted, not stopped, so resumePlaying() only has to restore the volume. With
    // globals.music at 0 it leaves the volume at 0.
    store(key::kPaused, true);
    audio().setEffectsVolume(0);
}

void FruitCutting::resumePlaying() {
    director().startAnimation();
    director().resume();
    store(key::kPaused, false);
    if (globals.music != 0) audio().setEffectsVolume(1);
}

void FruitCutting::triggerBackKey() {
    if (isKeyboardEnabled()) keyBackClicked();
}

}  // namespace shopday
