/*
 * Lets the child choose one of four activities from boards on a strip that follows the finger.
 * There are two ways to an activity: lifting a finger over a board launches it at once, while the
 * callback of a board's picture speaks first and launches after a delay. Both end in launch, which
 * shows the new screen. They share launchLock, which is set by the first choice and stays set for
 * the life of the screen. The table of boards ties each index to its picture, voice, screen and
 * launching method.
 */
#include "shell/LevelScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Dispatcher.h"
#include "shell/Globals.h"
#include "shell/SoundFile.h"
#include "shell/Store.h"
#include "shell/demoClass.h"

namespace shopday {
namespace {

// The row number is the index used throughout: row n must name the Level method that calls
// launch(n), or a touch would open another board's activity. The rows also line up with boards,
// levelItems and the tags.
struct Board {
    float x;
    const char* picture;
    const char* voice;
    Screen activity;
    void (LevelScreen::*launch)();
    bool speaksOverAnother;  // when a second finger has just chosen another board
};

constexpr std::array kBoards{
    Board{400, "Level4_shoppping.png", "Shopping.m4a", Screen::Shopping, &LevelScreen::Level1, true},
    Board{850, "Level3_recycling.png", "Recycling.m4a", Screen::Recycling, &LevelScreen::Level2, true},
    Board{1300, "Level2_objects_cutting.png", "Objects Cutting.m4a", Screen::FruitCutting, &LevelScreen::Level3, false},
    Board{1750, "Level1_cleaning.png", "Cleaning.m4a", Screen::Cleaning, &LevelScreen::Level4, false},
};

// Tags run from 1001 to 1004, and LevelCall subtracts this to get back to the row.
constexpr int kFirstTag = 1001;
constexpr float kStripLeftmost = -1400;
constexpr float kStripRightmost = 165;

void preloadAssets() {
    std::vector<std::string> pictures{"Level_background.png", "Level_board.png", "pre.png"};
    for (const Board& board : kBoards) {
        pictures.emplace_back(board.picture);
        audio().preload(board.voice);
    }
    textures().preload(pictures);
}

// Has to run before showScreen, which builds the new scene on the spot. On the way through
// LevelCall it runs twice, and the second draw, in launch, is the one that stays.
void drawCustomerFor(const Board& board) {
    if (board.activity == Screen::Shopping) globals.char_flag = dice().below(4) + 1;
}

}  // namespace

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    demoClass::VyxPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
    demoClass::VyxPromotion_ShowHomeScreenPopup(false);
    store(key::kLevelScreenSeen, true);
    preloadAssets();

    background = addBackdrop(this, "Level_background.png");
    dragStrip = make<Layer>();
    addChild(dragStrip);
    // The boards must exist before the lines below, which hang the badge on the last picture and
    // put all four into the shared array.
    for (std::size_t index = 0; index < kBoardCount; ++index) buildBoard(index);
    cleaningBadge = addSprite(levelItems.back(), "Icon.png", {});
    cleaningBadge->setPosition(levelItems.back()->size().middle() + onScreen({60, 60}));
    globals.Level_Array = new VyxArray;
    globals.Level_Array->initWithObjects({levelItems[0], levelItems[1], levelItems[2], levelItems[3]});

    const Button back = addButton(this, "pre.png", {70, 680}, 10, menuSelector(this, &LevelScreen::menu_back_method));
    backItem = back.item;
    backMenu = back.menu;
    backItem->setScale(0.7f * designScale());

    keyboardListener = listenToKeys();
    listenToTouches(this);
    dispatcher().setEnabled(true);
    return true;
}

void LevelScreen::buildBoard(std::size_t index) {
    const Board& board = kBoards[index];
    boards[index] = addSprite(dragStrip, "Level_board.png", {board.x, kFrameCentre.y});
    boards[index]->setScale(0.6f * designRatioX());

    levelItems[index] = VyxButtonImage::imageAdd(board.picture, board.picture, this, &LevelScreen::LevelCall);
    levelItems[index]->setTag(kFirstTag + static_cast<int>(index));
    // The picture is a child of its board, so it is centred in the board's own coordinates and
    // takes on the board's scale.
    levelItems[index]->setPosition(boards[index]->size().middle());
    boards[index]->addChild(levelItems[index]);
}

bool LevelScreen::touchBegan(const Touch& touch) {
    touchStart = touch.location;
    // Keeps the strip from jumping to the finger: a touch at 500 with the strip at 100 gives 400,
    // so a move to 450 puts the strip at 50. A result of 300 would be held at 165.
    dragOffsetX = touch.location.x - dragStrip->x();
    return true;
}

void LevelScreen::touchMoved(const Touch& touch) {
    dragStrip->setX(std::clamp(touch.location.x - dragOffsetX, kStripLeftmost, kStripRightmost));
    logDebug("POS: %.0f", dragStrip->x());
}

void LevelScreen::touchEnded(const Touch& touch) {
    // The boards' boxes are measured on the strip, so the point has to be converted to match them
    // however far the strip has been dragged.
    const Point onStrip = dragStrip->toLocal(touch.location);
    for (std::size_t index = 0; index < kBoardCount; ++index) {
        // A lift between boards matches none and opens nothing.
        if (!boards[index]->boundingBox().contains(onStrip)) continue;
        (this->*kBoards[index].launch)();
        break;
    }
    logTouchEnd(touch.location);
}

void LevelScreen::launch(std::size_t index) {
    const Board& board = kBoards[index];
    // Takes the lock and learns in one step whether it was free. If a first finger picks Shopping
    // and a second then picks Cleaning, the screen changes to Cleaning but only Shopping is
    // spoken. After LevelCall the lock is already taken, so the delayed launch does not count as
    // first.
    const bool isFirst = std::exchange(launchLock, 1) == 0;
    drawCustomerFor(board);
    demoClass::VyxPromotion_HideMoreButton();
    showScreen(board.activity);
    // Only now, because an activity may stop all sounds while it is built.
    if (isFirst || board.speaksOverAnother) audio().playEffect(board.voice);
}

void LevelScreen::LevelCall(MenuItem* item) {
    // The index is unsigned, so a tag below 1001 wraps round to a huge value and fails the same
    // check as one that is too high.
    const auto index = static_cast<std::size_t>(item->tag()) - kFirstTag;
    if (index >= kBoardCount || launchLock != 0) return;
    launchLock = 1;
    drawCustomerFor(kBoards[index]);
    audio().playEffect(kBoards[index].voice);
    scheduleOnce(kBoards[index].launch, 2.0f);
}

// The stars appear where the latest touch began, not where it ended.
void LevelScreen::loadPartical() {
    bannerParticle = addParticles(this, "Complete_banner_Star.plist", {}, 1500);
    bannerParticle->setPosition(touchStart);
}

void LevelScreen::menu_back_method() {
    playClick();
    showScreen(Screen::Home);
}

// Any key leads back to the home screen, since the key is not looked at.
void LevelScreen::handleKeyReleased(Key /*key*/) {
    showScreen(Screen::Home);
    logDebug("Tested OK");
}

}  // namespace shopday
