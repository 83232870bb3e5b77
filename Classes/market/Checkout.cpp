/*
 * Plays the payment as a chain in which each step schedules the next. startPayment() starts a
 * timer that lays down a coin every half second; after the last coin the bill opens, is stamped as
 * paid, and the level completes. The sprites from buildCheckout() have to exist before the chain
 * starts.
 */
#include "market/MarketScene.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

constexpr int kCheckoutZ = 1000;

// The pile is a little crooked.
Point pilePoint(int coin) { return onScreen({coin % 2 == 0 ? 515.0f : 509.0f, 37 + 5 * static_cast<float>(coin)}); }

}  // namespace

void MarketScene::buildCheckout() {
    checkoutCounter = addSprite(worldLayer, "counter.png", {4668, 136}, kCheckoutZ);
    for (Sprite*& coin : coinSprites) {
        coin = addSprite(this, "coin.png", {822, 280}, kCheckoutZ);
        // Coins and bill wait in place at scale 0 and appear by growing to designScale().
        coin->setScale(0);
    }
    billBook = addSprite(this, "billbook.png", {512, 250}, kCheckoutZ);
    billBook->setScale(0);
    paidMark = addSprite(this, "paid.png", {536, 185}, kCheckoutZ);
    paidMark->setVisible(false);
    billStamp = addSprite(this, "stamp.png", {2000, 250}, kCheckoutZ);
}

void MarketScene::tapHand() {
    hintHand->setVisible(true);
    hintHand->setRotation(-45);
    hintHand->setPosition(onScreen({802, 360}));
    hintHand->run(pulse(0.2f, 1.2f));
}

void MarketScene::startPayment() {
    checkoutState = Checkout::Paying;
    hintHand->setVisible(false);
    touchOFF();
    schedule(&MarketScene::coinLoad, 0.5f);
}

void MarketScene::coinLoad() {
    Sprite* coin = coinSprites.at(coinCount++);
    scheduleOnce(SoundFile::coin, 0.1f);
    // coinCount has already been raised, so the first coin goes to pilePoint(1), which is (509,
    // 42), and the second to (515, 47).
    coin->run(sequence(scaleTo(0.2f, designScale()), moveTo(0.3f, pilePoint(coinCount))));
    if (coinCount < kCoins) return;
    unschedule(&MarketScene::coinLoad);
    scheduleOnce(&MarketScene::loadBill, 1);
}

void MarketScene::loadBill() {
    billBook->run(scaleTo(0.5f, designScale()));
    // The paid mark appears after 1.5 + 0.2 + 0.2 = 1.9 s, which leaves it 0.6 s in view before
    // levelComplete() at 2.5 s.
    billStamp->run(sequence(moveTo(1.5f, onScreen({569, 193})), pressStamp(), call([this] { method_paid(); }),
                            moveTo(2, onScreen({2000, 193}))));
    scheduleOnce(&MarketScene::levelComplete, 2.5f);
}

void MarketScene::method_paid() {
    scheduleOnce(SoundFile::stamp, 0.1f);
    paidMark->setVisible(true);
}

Action* MarketScene::pressStamp() {
    return sequence(scaleTo(0.2f, 0.8f * designScale()), scaleTo(0.2f, designScale()));
}

}  // namespace shopday
