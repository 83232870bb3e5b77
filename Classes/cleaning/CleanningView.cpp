/*
 * Runs the cleaning activity: it builds the room, passes touches on to the tools and the litter,
 * and notices when all tasks are done. A touch grabs a piece or drives the selected tool, and its
 * end puts the tool away, drops the piece and counts the litter. completeTask raises tasksDone,
 * which update checks each frame before it schedules the level-complete panel. selectedTool and
 * heldLitter carry the state of a stroke between the touch handlers.
 */
#include "cleaning/CleanningView.h"

#include "engine/core/Log.h"
#include "engine/input/Dispatcher.h"
#include "shell/demoClass.h"

namespace shopday {
namespace {

// With no next position and no next activity the HUD gets no next button and the settings panel
// hides its own. The level-complete panel still builds its menu button, but the huge y keeps it
// far off the screen.
constexpr ActivityChromeConfig kChrome{
    .activity = Screen::Cleaning,
    .menuButtonPosition = {950, 650},
    .nextButtonPosition = std::nullopt,
    .nextActivity = std::nullopt,
    // The day ends here, so the panel offers only Home and Replay.
    .completionExtras = {.panelHomePosition = {511, 227},
                         .panelMenuPosition = {674, 2.27e17f},
                         .panelNextShown = false,
                         .nextDelay = 1,
                         .menusOffOnOpen = {.disabled = true},
                         .celebrationZ = 4000},
    .settingsPanelExtras = {.backgroundOnPanelLayer = false,
                            .closeAndSoundZ = 500000,
                            .menuButtonShownAt = {517, 280},
                            .openerWhileOpen = {.disabled = true},
                            .opensOnlyWhenClosed = true,
                            .ungateDelay = 0.3f,
                            .pressEffects = false},
};

constexpr auto kBackdrop = "cleanning_BackGround.png";
constexpr auto kHandPicture = "HAND.png";
constexpr int kTaskCount = 5;
// Any value other than kTaskCount would do, so that the test in update cannot pass twice.
constexpr int kLevelDone = 1000;

}  // namespace

CleanningView::CleanningView() : SceneEntry(kChrome) {}

bool CleanningView::init() {
    if (!Layer::init()) return false;
    demoClass::VyxPromotion_ShowHomeScreenPopup(false);
    preloadAssets();
    setTouchEnabled(true);
    logDebug("bg_rand=%d", bg_rand);

    background = addBackdrop(this, kBackdrop);
    buildTools();
    buildDirt();
    buildLitter();
    buildToolButtons();
    buildDustbin();
    scheduleUpdate();

    // The panel layer comes before the settings panel, which adds its parts to it. Listeners
    // follow last, when every node they can reach has been built.
    buildPanelLayer();
    buildSettingsPanel();
    buildHud();
    keyListener = bindBackKey();
    listenToTouches(this);
    dispatcher().setEnabled(true);
    return true;
}

void CleanningView::preloadAssets() {
    std::vector<std::string> pictures{kBackdrop, kHandPicture};
    std::vector<std::string> sounds;
    listToolAssets(pictures, sounds);
    listLitterAssets(pictures, sounds);
    preload(std::move(pictures), sounds);
}

void CleanningView::addHintHand(Hand hand, Point at) {
    hintHand[hand] = addSprite(this, kHandPicture, at, kToolZ);
    hintHand[hand]->setRotation(180);
    // The vacuum's hand keeps its normal scale and gets no pulse here.
    if (hand == VacuumHand) return;
    // The hands that wait off-screen grow at once, from nothing.
    if (hand != LitterHand) hintHand[hand]->setScale(0);
    hintHand[hand]->run(pulse(0.2f, 1.4f));
}

void CleanningView::update(float /*dt*/) {
    // This count is the star input. The frame that sees the fifth task is still counted; then
    // update is unscheduled, so the one-second wait for the panel costs no stars.
    ++frameCount;
    if (tasksDone != kTaskCount) return;
    tasksDone = kLevelDone;
    unscheduleUpdate();
    scheduleOnce(&ActivityChrome::levelComplete, 1.0f);
}

void CleanningView::completeTask() {
    ++tasksDone;
    completionBanner = addParticles(this, "Complete_banner_Star.plist", kFrameCentre, kBannerZ);
}

void CleanningView::onSettingsOpened() {
    for (Sprite* hand : hintHand) hand->setPosition(onScreen({50000, 50000}));
    // Tool buttons have touch switches of their own, which closing the layer's gate does not
    // cover.
    setToolButtonsTouchable(false);
}

bool CleanningView::touchBegan(const Touch& touch) {
    if (!isTouchEnabled()) return true;
    const Point point = toLocal(touch.location);
    // Pieces are tried from 1 upwards and the search ends at the first hit, so where the boxes of
    // 2 and 4 overlap, 2 is taken.
    for (int piece = 1; piece <= kLitterCount; ++piece) {
        if (isBinned[piece] || !litterPiece[piece]->boundingBox().contains(point)) continue;
        grabLitter(piece);
        break;
    }
    return true;
}

void CleanningView::touchMoved(const Touch& touch) {
    if (!isTouchEnabled()) return;
    const Point point = toLocal(touch.location);
    if (selectedTool != NoTool) {
        parkHud();
        // A move that drive() reports as spent goes no further, so a held piece stays put for it.
        if (drive(selectedTool, point)) return;
    }
    if (heldLitter != kNoLitter) litterPiece[heldLitter]->setPosition(point);
}

void CleanningView::touchEnded(const Touch& touch) {
    // The menu stays in use under the level-complete panel, so a stroke that outlasts play must still give it back.
    restoreHud();
    if (!isTouchEnabled()) return;
    const Point point = toLocal(touch.location);
    logTouchEnd(point);
    // The selection is cleared before putAway runs, so one selection lasts for one stroke.
    if (selectedTool != NoTool) putAway(std::exchange(selectedTool, NoTool));
    if (heldLitter != kNoLitter) dropLitter(point);
    // Counted after the drop, so the piece that fills the bin completes the task within the same
    // touch.
    countLitter();
}

}  // namespace shopday
