/*
 * Runs a sorting game in which waste is dragged from the floor into bins. touchBegan picks a piece
 * up, touchMoved drags it, and touchEnded drops it, which ends in sendHome or in swallow. A wrong
 * bin hands the piece to a timer that spits it back; the right one raises sortedCount, which
 * update watches until all nine are in. Sprites, tables and timers are matched by the same bin and
 * piece numbers, and all fingers share one dragged piece.
 */
#include "recycling/RecycleArea.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Dispatcher.h"
#include "shell/SoundFile.h"
#include "shell/demoClass.h"

namespace shopday {
namespace {

constexpr ActivityChromeConfig kChrome{
    .activity = Screen::Recycling,
    .menuButtonPosition = {70, 650},
    .nextButtonPosition = Point{950, 650},
    .nextActivity = Screen::FruitCutting,
    .panelHost = PanelHost::activityLayer,
    .completionExtras = {.panelTitleY = 324,
                         .panelReplayPosition = {190, 96},
                         .nextDelay = 1,
                         .menusOffOnOpen = {.hidden = true, .disabled = true}},
    .settingsPanelExtras = {.panelLayerY = -25,
                            .openerOnPanelLayer = true,
                            .openerWhileOpen = {.hidden = true, .disabled = true},
                            .backgroundShrinkTime = 0.5f,
                            .nextDelay = 1},
};

// The values go into the file names: MouthOpen of the first bin gives First_DustBin_2.png.
enum Face { Normal = 1, MouthOpen, EyesShut };

struct Bin {
    const char* name;
    Point place, dropZone, mouth;
    void (RecycleArea::*closeMouth)();

    std::string picture(Face face) const { return format("%s_DustBin_%d.png", name, face); }
};

constexpr int kBottleBin = 1;
constexpr int kPaperBin = 2;
constexpr int kScrapBin = 3;
// The order has to match the three bin numbers above, and each closeMouth has to be the one that
// acts on that same number.
constexpr Numbered<Bin, RecycleArea::kBinCount> kBins{{
    Bin{"First", {200, 355}, {255, 450}, {260, 436}, &RecycleArea::dust1_closeMouth},
    Bin{"Second", {558, 355}, {488, 450}, {466, 417}, &RecycleArea::dust2_closeMouth},
    Bin{"Third", {890, 368}, {823, 407}, {861, 392}, &RecycleArea::dust3_closeMouth},
}};

constexpr int kLayoutCount = 3;

// The bin is the one that keeps the piece. A piece's number is its place in the table below, and
// spitBack has to be the function that carries this number.
struct Piece {
    const char* picture;
    int bin;
    Numbered<float, kLayoutCount> xInLayout;
    float y;
    void (RecycleArea::*spitBack)();
};

constexpr Numbered<Piece, RecycleArea::kPieceCount> kPieces{{
    Piece{"Bottle_1.png", kBottleBin, {64, 351, 817}, 112, &RecycleArea::through_Item1},
    Piece{"Bottle_2.png", kBottleBin, {558, 700, 558}, 103, &RecycleArea::through_Item2},
    Piece{"Bottle_3.png", kBottleBin, {817, 959, 64}, 117, &RecycleArea::through_Item3},
    Piece{"fruits_1.png", kScrapBin, {351, 64, 211}, 116, &RecycleArea::through_Item4},
    Piece{"fruits_2.png", kScrapBin, {700, 558, 486}, 51, &RecycleArea::through_Item5},
    Piece{"fruits_3.png", kScrapBin, {959, 817, 945}, 133, &RecycleArea::through_Item6},
    Piece{"Paper_1.png", kPaperBin, {211, 817, 211}, 44, &RecycleArea::through_Item7},
    Piece{"Paper_2.png", kPaperBin, {486, 958, 486}, 51, &RecycleArea::through_Item8},
    Piece{"Paper_3.png", kPaperBin, {945, 64, 945}, 45, &RecycleArea::through_Item9},
}};

// Of several pieces under a finger the last of these is dragged; of several zones the first takes the drop.
constexpr std::array kPickOrder{1, 7, 4, 2, 8, 5, 3, 9, 6};
constexpr std::array kDropOrder{kBottleBin, kScrapBin, kPaperBin};

constexpr auto kBackdrop = "BackGround.png";
constexpr auto kZonePicture = "Icon.png";
constexpr auto kSwallowSound = "Dustbin 2.m4a";
constexpr auto kBurpSound = "Burp.m4a";
constexpr auto kSpitSound = "Spit.m4a";

constexpr float kLayerRaise = 24;
constexpr int kFloorZ = 0;
constexpr int kHeldZ = 50;
constexpr int kLevelDone = 1000;

std::vector<std::string> allPictures() {
    // Two shared pictures, nine of the bins and nine of the pieces make 20. All faces are
    // included, as the bins change theirs during play.
    std::vector<std::string> pictures{kBackdrop, kZonePicture};
    for (const Bin& bin : kBins) {
        for (const Face face : {Normal, MouthOpen, EyesShut}) pictures.push_back(bin.picture(face));
    }
    for (const Piece& piece : kPieces) pictures.emplace_back(piece.picture);
    return pictures;
}

}  // namespace

RecycleArea::RecycleArea() : SceneEntry(kChrome) {}

bool RecycleArea::init() {
    if (!Layer::init()) return false;
    demoClass::VyxPromotion_ShowHomeScreenPopup(false);
    preload(allPictures(), {kSwallowSound, kBurpSound, kSpitSound});
    setTouchEnabled(true);

    buildRoom();
    random_item_set();
    scheduleUpdate();
    schedule(&RecycleArea::eye_anim, 3.0f);

    buildPanelLayer();
    buildSettingsPanel();
    // The layer now sits higher than the window's origin, so touches go through toLocal before
    // they are compared with pieces and zones.
    setY(y() + kLayerRaise);
    buildHud();
    keyListener = bindBackKey();
    listenToTouches(this);
    dispatcher().setEnabled(true);
    return true;
}

void RecycleArea::buildRoom() {
    background = addBackdrop(this, kBackdrop);
    for (int bin = 1; bin <= kBinCount; ++bin) {
        dustBin[bin] = addSprite(this, kBins[bin].picture(Normal), kBins[bin].place);
    }
    for (int bin = 1; bin <= kBinCount; ++bin) {
        dropZone[bin] = addSprite(this, kZonePicture, kBins[bin].dropZone);
        // The zone is never shown. Only its box counts, and the doubled scale makes it easier to
        // hit.
        dropZone[bin]->setScale(2 * designScale());
        dropZone[bin]->setVisible(false);
    }
    for (int piece = 1; piece <= kPieceCount; ++piece) {
        wasteItem[piece] = addSprite(this, kPieces[piece].picture, {}, kFloorZ);
        wasteItem[piece]->setTag(nextItemTag++);
    }
}

void RecycleArea::random_item_set() {
    // One layout serves all the pieces: number 2 puts piece 1 at x 351 and piece 4 at x 64.
    layoutNumber = dice().below(kLayoutCount) + 1;
    for (int piece = 1; piece <= kPieceCount; ++piece) {
        homePosition[piece] = onScreen({kPieces[piece].xInLayout[layoutNumber], kPieces[piece].y});
        wasteItem[piece]->setPosition(homePosition[piece]);
    }
}

void RecycleArea::update(float /*dt*/) {
    ++frameCount;
    if (sortedCount != kPieceCount) return;
    // Moves the count off nine and, with update stopped, makes sure that the ending is scheduled
    // once. frameCount, which starInput hands out, stands still from here on.
    sortedCount = kLevelDone;
    unscheduleUpdate();
    scheduleOnce(&ActivityChrome::levelComplete, 1.0f);
}

void RecycleArea::onLeavingSettings(SettingsPanel::Exit exit) {
    if (exit == SettingsPanel::Exit::Next) stopAllActions();
}

bool RecycleArea::touchBegan(const Touch& touch) {
    if (!isTouchEnabled()) return true;
    touchDown = 1;
    // pickUp overwrites ITEM_MOVE, so the piece of an earlier finger is noted first.
    const int held = ITEM_MOVE;
    const Point point = toLocal(touch.location);
    for (const int piece : kPickOrder) {
        if (!isSorted[piece] && wasteItem[piece]->boundingBox().contains(point)) pickUp(piece);
    }
    // Left where it is, a piece that loses its finger could lie under a button that leaves the game.
    if (held != kNoPiece && held != ITEM_MOVE) sendHome(held);
    return true;
}

void RecycleArea::touchMoved(const Touch& touch) {
    if (!isTouchEnabled() || ITEM_MOVE == kNoPiece) return;
    parkHud();
    // The rest of a spit-back would be added to this place, and could carry the piece out of the room.
    wasteItem[ITEM_MOVE]->stopAllActions();
    wasteItem[ITEM_MOVE]->setPosition(toLocal(touch.location));
}

void RecycleArea::touchEnded(const Touch& touch) {
    if (!isTouchEnabled()) return;
    logTouchEnd(touch.location);
    logDebug("%d", sortedCount);
    restoreHud();
    // Has to come before the loop below, since closeMouth leaves the bins alone while a finger is
    // marked as down.
    touchDown = 0;

    const Point point = toLocal(touch.location);
    for (const int piece : kPickOrder) {
        // Shuts the mouths that pickUp opened. This goes before the drop, because a bin that
        // swallows opens its mouth again and keeps it open for a second.
        if (wasteItem[piece]->boundingBox().contains(point)) closeMouth(kPieces[piece].bin);
    }
    // ITEM_MOVE is emptied as the piece is handed over, so a later move cannot drag a piece that
    // is already on its way.
    if (ITEM_MOVE != kNoPiece) drop(std::exchange(ITEM_MOVE, kNoPiece), point);

    logDebug("MOVE_TAG=%d", MOVE_TAG);
    logDebug("ITEM_MOVE=%d", ITEM_MOVE);
    logDebug("ITEM_ID=%d", ITEM_ID);
}

void RecycleArea::pickUp(int piece) {
    const int bin = kPieces[piece].bin;
    wasteItem[piece]->stopAllActions();
    wasteItem[piece]->setLocalZ(kHeldZ);
    // The right bin opens as soon as a piece is taken, which shows where the piece belongs.
    dustBin[bin]->setTexture(kBins[bin].picture(MouthOpen));
    ITEM_MOVE = ITEM_ID = piece;
    playClick();
}

void RecycleArea::letGo(int piece) {
    // A spit-back may have set in while the piece was held, and two moves at once would add up.
    wasteItem[piece]->stopAllActions();
    wasteItem[piece]->setLocalZ(kFloorZ);
}

void RecycleArea::drop(int piece, Point at) {
    for (const int bin : kDropOrder) {
        // Any bin takes the piece at first; swallow decides whether it stays there.
        if (dropZone[bin]->boundingBox().contains(at)) return swallow(piece, bin);
    }
    sendHome(piece);
}

void RecycleArea::sendHome(int piece) {
    letGo(piece);
    wasteItem[piece]->run(moveTo(1.0f, homePosition[piece]));
}

void RecycleArea::swallow(int piece, int bin) {
    letGo(piece);
    audio().playEffect(kSwallowSound);
    dustBin[bin]->setTexture(kBins[bin].picture(MouthOpen));
    // A jump over no distance: the bin hops up by 20 and lands where it stood.
    dustBin[bin]->run(jumpBy(0.2f, {}, 20, 1));
    scheduleOnce(kBins[bin].closeMouth, 1.0f);
    wasteItem[piece]->run(spawn(moveTo(0.3f, onScreen(kBins[bin].mouth)), scaleTo(0.3f, 0)));

    if (kPieces[piece].bin == bin) {
        // touchBegan skips the piece from now on, so it cannot be sorted and counted twice.
        isSorted[piece] = true;
        ++sortedCount;
        // It may have been snatched from a wrong bin a moment ago.
        unschedule(kPieces[piece].spitBack);
        audio().playEffect(kBurpSound);
    } else {
        // Shrinking takes 0.3 seconds, so the piece is out of sight for about 0.1 before it comes
        // back.
        scheduleOnce(kPieces[piece].spitBack, 0.4f);
    }
}

void RecycleArea::spitBack(int piece) {
    audio().playEffect(kSpitSound);
    // Dropped again since, the piece would go on to shrink to nothing, or overshoot its home.
    wasteItem[piece]->stopAllActions();
    // Undoes the shrinking from swallow; without this the piece would fly home unseen.
    wasteItem[piece]->setScale(designScale());
    wasteItem[piece]->run(jumpTo(0.4f, homePosition[piece], 300, 1));
}

void RecycleArea::closeMouth(int bin) {
    // The timer of an earlier swallow may run out during the next drag, and would then shut a
    // mouth that pickUp has just opened.
    if (touchDown == 0) dustBin[bin]->setTexture(kBins[bin].picture(Normal));
}

void RecycleArea::eye_anim() {
    const int bin = blinkTurn + 1;
    // The turn runs 0, 1, 2 and back to 0, which blinks bins 1, 2 and 3. With a call every three
    // seconds, each bin blinks every nine.
    blinkTurn = bin % kBinCount;
    const std::string shut = kBins[bin].picture(EyesShut);
    const std::string open = kBins[bin].picture(Normal);
    blinkAnimation[bin] = {{shut, open, shut, open}, 0.2f};
    blinkAction[bin] = animate(blinkAnimation[bin]);
    dustBin[bin]->run(blinkAction[bin]);
}

}  // namespace shopday
