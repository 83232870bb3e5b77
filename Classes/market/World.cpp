/*
 * Builds the market: the backgrounds laid end to end, the bobbing hints, and the shelves with
 * their goods. buildAisle has to run before buildShelves, because it makes the worldLayer that
 * holds the goods. The hints are added to the scene itself and start hidden.
 */
#include "market/MarketScene.h"

namespace shopday {
namespace {

constexpr int kWorldZ = 5;
constexpr int kHintZ = 20;
constexpr float kSeamOverlap = 2;

Sprite* addBobbingHint(Node* parent, const char* picture, Point at, Point there, Point back) {
    Sprite* hint = addSprite(parent, picture, at, kHintZ);
    hint->run(repeatForever(sequence(moveTo(0.5f, onScreen(there)), moveTo(0.5f, onScreen(back)))));
    hint->setVisible(false);
    return hint;
}

}  // namespace

void MarketScene::buildAisle() {
    worldLayer = make<Layer>();
    addChild(worldLayer, kWorldZ);

    int number = 0;
    float x = windowSize.width / 2;
    for (Sprite*& background : aisleBackgrounds) {
        background = addBackdrop(worldLayer, numbered("market_bg_", ++number));
        background->setX(x);
        // After a picture 1024 wide the next one stands 1022 further on, times the design ratio,
        // so that the two overlap and no gap shows.
        x += (background->size().width - kSeamOverlap) * designRatioX();
    }
}

void MarketScene::buildHints() {
    hintHand = addBobbingHint(this, "HAND.png", {572, 272}, {572, 267}, {572, 277});
    backArrowHint = addBobbingHint(this, "back_arrow.png", {568, 384}, {558, 384}, {568, 384});
    backArrowHint->setScale(1.5f * designScale(), 1);
}

void MarketScene::buildShelves() {
    for (const itemCategory category : {Vegetable, Fruit, ColdDrink, Toy}) stock(category);

    // The rail and the hangers go behind the clothes.
    clipSprite = addSprite(worldLayer, "clip.png", {3509, 563});
    for (const Goods& garment : shelfOf(Clothes).goods) {
        curtSprites.push_back(addSprite(worldLayer, "curt.png", {garment.shelfHome.x, 546}));
    }
    stock(Clothes);
}

void MarketScene::stock(itemCategory category) {
    const Shelf& shelf = shelfOf(category);
    for (int number = 1; number <= shelf.size(); ++number) {
        // Item n lands at index n - 1, which pickAt relies on when it counts, so a category must
        // be stocked just once.
        shelfItems[category].push_back(
            addSprite(worldLayer, numbered(shelf.shelfPictures, number), shelf.item(number).shelfHome));
    }
}

}  // namespace shopday
