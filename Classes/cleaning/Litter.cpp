// The litter on the floor, and the dustbin that it is dragged into.

#include "cleaning/CleanningView.h"
#include "engine/core/Log.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

struct Litter {
    const char* picture;
    Point place;
};

constexpr Numbered<Litter, 5> kLitter{{
    Litter{"Flor_watermalen.png", {394, 204}},
    Litter{"Flor_paper.png", {481, 358}},
    Litter{"Flor_Leav.png", {688, 351}},
    Litter{"flor_Banana.png", {313, 390}},
    Litter{"Flor_Apple.png", {180, 139}},
}};
constexpr int kApple = 5;

constexpr auto kBinPicture = "DustBin.png";
constexpr auto kZonePicture = "Icon.png";
constexpr auto kBinSound = "Dustbin 2.m4a";
constexpr int kLitterDone = 10000;

}  // namespace

void CleanningView::listLitterAssets(std::vector<std::string>& pictures, std::vector<std::string>& sounds) {
    for (const Litter& litter : kLitter) pictures.emplace_back(litter.picture);
    pictures.insert(pictures.end(), {kBinPicture, kZonePicture});
    sounds.emplace_back(kBinSound);
}

void CleanningView::buildLitter() {
    for (int piece = 1; piece <= kLitterCount; ++piece) {
        litterPiece[piece] = addSprite(this, kLitter[piece].picture, kLitter[piece].place, kFloorZ);
        litterHome[piece] = litterPiece[piece]->position();
    }
    addHintHand(LitterHand, kLitter[kApple].place - Point{0, 75});
}

void CleanningView::buildDustbin() {
    litterBin = addSprite(this, kBinPicture, {302, 557}, kFloorZ);
    binDropZone = addSprite(this, kZonePicture, {281, 584}, kFloorZ);
    binDropZone->setVisible(false);
}

void CleanningView::grabLitter(int piece) {
    // Left where it is, a piece that loses its finger could lie on a tool button, where no touch reaches it again.
    if (heldLitter != kNoLitter && heldLitter != piece) sendHome(heldLitter);
    parkHud();
    heldLitter = piece;
    hintHand[LitterHand]->setPosition(litterBin->position() - onScreen({10, 0}));
    playClick();
    // Two glides home would add up, and carry it out of the room.
    litterPiece[piece]->stopAllActions();
    litterPiece[piece]->setLocalZ(kHeldZ);
}

void CleanningView::dropLitter(Point at) {
    const int piece = std::exchange(heldLitter, kNoLitter);
    if (!binDropZone->boundingBox().contains(at)) return sendHome(piece);

    isBinned[piece] = true;
    ++item_count;
    hintHand[LitterHand]->setVisible(false);
    audio().playEffect(kBinSound);
    litterPiece[piece]->run(sequence(moveTo(0.3f, binDropZone->position()), scaleTo(0.5f, 0)));
}

void CleanningView::sendHome(int piece) {
    litterPiece[piece]->run(moveTo(0.5f, litterHome[piece]));
    litterPiece[piece]->setLocalZ(kFloorZ);
}

void CleanningView::countLitter() {
    logDebug("item_count=%d", item_count);
    if (item_count != kLitterCount) return;
    item_count = kLitterDone;
    completeTask();
}

}  // namespace shopday
