/*
 * Carries goods from the shelves to the trolley. A touch is matched to an item, a growing copy of
 * it becomes the carried sprite, and the drop either counts it against the list and flies it to a
 * trolley slot or sends it back to its shelf. The carried fields link pick to drop, and takenItems
 * with its two cursors links each pick to its landing.
 */
#include "engine/core/Log.h"
#include "market/MarketScene.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

constexpr int kCarriedZ = 200;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void MarketScene::pickAt(Point inAisle) {
    for (const itemCategory category : kCategories) {
        int number = 0;
        for (const Sprite* item : shelfItems[category]) {
            ++number;
            if (item->boundingBox().contains(inAisle)) return pick(category, number);
        }
    }
}

// The child gets a copy, so the shelves never run out.
void MarketScene::pick(itemCategory category, int item) {
    // What another finger holds would hang in the air for good.
    if (carriedTag != kNothingCarried) returnCarried();

    const Shelf& shelf = shelfOf(category);
    parkHud();
    audio().playEffect(shelf.item(item).pickVoice);
    if (category == Vegetable) logDebug("IIIIII->%d", item);

    carriedCategory = category;
    carriedItem = item;
    carriedTag = nextItemTag++;
    carriedSprite = addSprite(worldLayer, numbered(shelf.copyPictures, item), shelf.item(item).shelfHome, kCarriedZ);
    carriedSprite->setTag(carriedTag);
    carriedSprite->setScale(0);
    carriedSprite->run(scaleTo(0.3f, designScale()));
    takenItems.at(nextTakenIndex++) = carriedSprite;
}

void MarketScene::drop(Point inAisle) {
    // Settled before acceptCarried raises the count. With one of two placed, the second is wanted
    // (1 < 2), but asked afterwards it would not be (2 < 2), and the wrong sound would play.
    const bool wanted =
        carriedItem == listItem[carriedCategory] && placedCount[carriedCategory] < listCount[carriedCategory];
    if (wanted && trolleyDropZone->boundingBox().contains(inAisle)) {
        acceptCarried();
    } else {
        returnCarried();
    }
    if (!wanted) scheduleOnce(SoundFile::inCorrect, 0.1f);
}

void MarketScene::acceptCarried() {
    ++placedCount[carriedCategory];
    // The category is captured by value, since the next pick may overwrite carriedCategory in the
    // 0.6 seconds before the callback runs.
    carriedSprite->run(sequence(moveTo(kFlightSeconds, trolleySlots.at(trolleyItemCount++)),
                                scaleTo(0.3f, 0.4f * designScale()),
                                call([this, category = carriedCategory] { reoderSprite(category); })));
    carriedTag = kNothingCarried;
    scheduleOnce(SoundFile::Correct, 0.1f);
    scheduleOnce(SoundFile::thanku, 0.1f);
    trolly_Partical();
}

void MarketScene::returnCarried() {
    const Point home = onScreen(shelfOf(carriedCategory).item(carriedItem).shelfHome);
    carriedSprite->run(spawn(moveTo(kFlightSeconds, home), scaleTo(kFlightSeconds, 0)));
    carriedTag = kNothingCarried;
    // The carried copy is the latest one taken, so stepping back frees its slot for the next pick
    // and leaves no gap for reorderCursor.
    --nextTakenIndex;
}

// All flights take equally long, so items land in the order in which they were taken.
void MarketScene::reoderSprite(itemCategory category) {
    takenItems.at(reorderCursor++)->setLocalZ(kLoadZ);
    countIn(category);
    // The waiting flag is cleared only once nothing is in flight, so an earlier landing leaves the
    // check to the last one.
    if (!itemsInFlight() && std::exchange(listCheckWaiting, false)) checkListAtAisleEnd();
}

void MarketScene::trolly_Partical() { trolleyParticle = addParticles(this, "dogIsClean.plist", {555, 181}, 4000); }

}  // namespace shopday
