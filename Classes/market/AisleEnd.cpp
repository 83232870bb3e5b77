/*
 * Decides what happens when the trolley reaches the end of the aisle. Once nothing is flying any
 * more, the list card opens and its finished rows are ticked. If a row is still open, an arrow
 * points the player back; if none is, checkout opens and ok_method() stamps the card row by row on
 * a one-second timer.
 */
#include "engine/core/Log.h"
#include "market/MarketScene.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

constexpr std::array<float, cardRow.size()> kMarkHeights{590, 480, 380, 280, 180};
constexpr Point kStampWaiting{825, 2500};
constexpr Point kStampResting{902, 374};
// 180 - 400 = -220, which takes the stamp down past the last row and below the frame.
constexpr Point kStampGone{825, kMarkHeights.back() - 400};

}  // namespace

void MarketScene::buildStamping() {
    for (std::size_t row = 0; row < okMarks.size(); ++row) {
        okMarks[row] = addSprite(panelLayer, "ok.png", {625, kMarkHeights[row]}, 500);
        okMarks[row]->setVisible(false);
    }
    bigStamp = addSprite(panelLayer, "big_stamp.png", kStampWaiting, 1000);
}

void MarketScene::reachAisleEnd() {
    // Testing and closing the guard in one step lets only the first call through until the guard
    // is set back.
    if (std::exchange(endReachedGuard, Guard::Blocked) == Guard::Blocked) return;
    // The list is checked against what is in the trolley, so the trolley stands and waits for what is flying there.
    if (itemsInFlight()) {
        listCheckWaiting = true;
        unschedule(&MarketScene::flying);
        touchOFF();
        return;
    }
    checkListAtAisleEnd();
}

void MarketScene::checkListAtAisleEnd() {
    if (openRows() == 0) {
        scheduleOnce(SoundFile::payBill, 0.5f);
        noteLayer->setVisible(false);
    }
    logDebug("open menu card calling");
    finalMenuCardOpen();
}

void MarketScene::finalMenuCardOpen() {
    logDebug("open menu card called");
    // The guard stops a second opening of the same card. finalCardShown is set only when no row is
    // open, and then refuses further openings even if the guard has been lifted.
    if (finalCardGuard == Guard::Blocked || finalCardShown) return;
    finalCardGuard = Guard::Blocked;
    aisleEndCardOpen = true;
    audio().stopAllEffects();
    cartSoundStopped = true;  // so that the next push starts the loop again
    stopAllActions();
    reopenListCard();
    scheduleOnce(&MarketScene::touchOFF, 0.1f);

    const int open = openRows();
    for (const itemCategory category : kCategories) {
        if (isRowDone(category)) {
            rowTicks[category]->run(scaleTo(0.8f, designScale()));
        } else if (open == 1) {
            audio().playEffect(shelfOf(category).cornerVoice);
        }
    }

    if (open == 0) {
        logDebug("************** ALL ITEM PURCHASED ******************");
        finalCardShown = true;
        checkoutState = Checkout::Open;
        schedule(&MarketScene::ok_method, 1);
    } else {
        backArrowHint->setVisible(true);
        backArrowState = Hint::Showing;
    }
}

// Each step shows the mark that the step before has left.
void MarketScene::ok_method() {
    // With five marks, step 0 only sends the stamp to the first row, steps 1 to 4 show the
    // previous mark and stamp the next row, and step 5 shows the last mark and ends the timer.
    const std::size_t row = stampStep++;
    scheduleOnce(SoundFile::stamp, 0.1f);
    if (row > 0) okMarks[row - 1]->setVisible(true);

    if (row < okMarks.size()) {
        // The trip takes 0.3 + 0.2 + 0.2 + 0.3 = 1 s, exactly the timer's interval; a slower one
        // would still be running when the next began.
        bigStamp->run(
            sequence(moveTo(0.3f, okMarks[row]->position()), pressStamp(), moveTo(0.3f, onScreen(kStampResting))));
    } else {
        bigStamp->run(moveTo(0.5f, onScreen(kStampGone)));
        unschedule(&MarketScene::ok_method);
        cardCloseButton.menu->setEnabled(true);
    }
}

// A child need not wait for the last row.
void MarketScene::endStamping() {
    unschedule(&MarketScene::ok_method);
    bigStamp->stopAllActions();
    bigStamp->setPosition(onScreen(kStampWaiting));
    for (Sprite* mark : okMarks) mark->setVisible(false);
}

}  // namespace shopday
