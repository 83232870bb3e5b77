/*
 * Sets up the shopping scene, plays its intro and passes touches on to the other parts of the
 * class. init builds everything with touches off, then onLoad slides the trolley in and schedules
 * gameStart, which starts update and opens the touch gate. From then on touchOFF and touchON close
 * and open that gate around the card. A touch is tried on the joystick, the card's icon, the
 * customer and the goods, and its moves and end go to whatever it took hold of.
 */
#include "market/MarketScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Dispatcher.h"
#include "engine/scene/Director.h"
#include "shell/Globals.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

constexpr ActivityChromeConfig kChrome{
    .activity = Screen::Shopping,
    .menuButtonPosition = {70, 650},
    .nextButtonPosition = Point{950, 650},
    .nextActivity = Screen::Recycling,
    .backKeyLog = false,
    .completionExtras = {.panelTitleY = 324, .panelReplayPosition = {190, 96}},
    .settingsPanelExtras = {.panelLayerY = -35,
                            .openerOnPanelLayer = true,
                            .backgroundOnPanelLayer = false,
                            .openerWhileOpen = {.hidden = true},
                            .shareAnswers = true},
};

constexpr float kLift = 16;

}  // namespace

// A flag outside the range gets the nearest look: 0 becomes 1, and 7 becomes 4.
MarketScene::MarketScene() : SceneEntry(kChrome), customerLook(std::clamp(globals.char_flag, 1, 4)) {}

bool MarketScene::init() {
    if (!Layer::init()) return false;
    globals.I5_Height = 0;
    // Needed before update runs, which centres the aisle by this width.
    windowSize = director().winSize();
    preloadAssets();

    buildPanelLayer();
    buildAisle();
    buildHints();
    buildMenuCard();
    buildTrolley();
    buildShelves();
    buildCheckout();
    buildStamping();
    buildJoystick();
    buildSettingsPanel();

    // This uses the menus of the book button and the settings panel, so it must follow the
    // building of both. Touches then stay off until gameStart.
    touchOFF();
    onLoad();
    setY(y() + kLift);
    buildHud();
    keyboardListener = bindBackKey();
    listenToTouches(this);
    dispatcher().setEnabled(true);
    return true;
}

// All that is first needed during play, and the pictures that are many or large, which load faster side by side.
void MarketScene::preloadAssets() const {
    std::vector<std::string> pictures = customerPictures();
    pictures.insert(pictures.end(), {"book.png", "btn_close.png", "right.png", "extra_note.png", "particle_sparkle.png",
                                     "particle_star.png"});
    // The pictures are numbered from 1, one for each entry of aisleBackgrounds, so 1 to 5.
    for (int number = 1; number <= std::ssize(aisleBackgrounds); ++number) {
        pictures.push_back(numbered("market_bg_", number));
    }
    std::vector<std::string> sounds{kCartSound,
                                    "follow the list please.m4a",
                                    "its time to do shopping.m4a",
                                    "wow toys.m4a",
                                    "Items in Bucket.m4a",
                                    "thank you.m4a",
                                    "incorrect 2.m4a",
                                    "stamp.m4a",
                                    "its time to pay the bill.m4a",
                                    "cashregister.m4a"};
    for (const itemCategory category : kCategories) {
        const Shelf& shelf = shelfOf(category);
        sounds.emplace_back(shelf.cornerVoice);
        for (int number = 1; number <= shelf.size(); ++number) {
            for (const char* kind : {shelf.shelfPictures, shelf.copyPictures, shelf.listPictures}) {
                pictures.push_back(numbered(kind, number));
            }
            sounds.emplace_back(shelf.item(number).pickVoice);
        }
    }
    std::erase(sounds, "");
    preload(pictures, sounds);
}

void MarketScene::onLoad() {
    // Started without setCartRattling, so cartSoundStopped stays true and the first push of the
    // joystick starts a loop of its own.
    cartSoundId = startLoop(kCartSound);
    scheduleOnce(&MarketScene::trolly_sound_stop, kIntroSeconds);

    const auto slideIn = [](Node* node) {
        const Point place = node->position();
        // The node must already stand at its final place, which is read first and then used as the
        // goal. The trolley's body, built at 512, starts from 12.
        node->setPosition(place - onScreen({kIntroSlide, 0}));
        node->run(moveTo(kIntroSeconds, place));
    };
    for (Sprite* part : trolleyParts()) slideIn(part);
    for (Sprite* wheel : trolleyWheels) wheel->run(rotateBy(kIntroSeconds, 360));
    slideIn(menuCardIcon);

    buildCustomer();
    charMoveFirst();
    // One second after everything has arrived.
    scheduleOnce(&MarketScene::gameStart, kIntroSeconds + 1);
}

void MarketScene::trolly_sound_stop() { audio().stopEffect(cartSoundId); }

void MarketScene::gameStart() {
    // Not earlier, because update centres the aisle on the trolley: the whole world would scroll
    // along with the slide, and the intro would count as playing time.
    scheduleUpdate();
    hintHand->setVisible(true);
    touchON();
}

void MarketScene::touchOFF() {
    setTouchEnabled(false);
    bookButton.menu->setTouchEnabled(false);
    // The settings button is moved out of the frame, not disabled; touchON brings it back.
    settingsPanel.settingsOpener.menu->setPosition(onScreen({3000, 3000}));
}

void MarketScene::touchON() {
    // The card's close asks again a second later, by when the customer may have been tapped.
    if (checkoutState == Checkout::Paying) return;
    setTouchEnabled(true);
    bookButton.menu->setTouchEnabled(true);
    settingsPanel.settingsOpener.menu->setTouchEnabled(true);
    settingsPanel.settingsOpener.menu->setPosition(onScreen({983, 577}));
}

bool MarketScene::touchBegan(const Touch& touch) {
    if (!isTouchEnabled()) return false;
    const Point finger = toLocal(touch.location);
    // The aisle scrolls, so goods and customer are tested in the world's coordinates, but the
    // joystick in the scene's own.
    const Point inAisle = worldLayer->toLocal(touch.location);

    if (std::exchange(backArrowState, Hint::Gone) == Hint::Showing) backArrowHint->setVisible(false);
    grabJoystick(finger);
    if (menuCardIcon->boundingBox().contains(finger)) {
        logDebug("menu_card");
        MenuCardOpen();
        playClick();
    }
    // Until the card has been closed once there is no note to count on, so shelves and customer do
    // not respond yet.
    if (!shoppingOpen) return true;

    if (checkoutState == Checkout::Open && customerPart[Body]->boundingBox().contains(inAisle)) startPayment();
    pickAt(inAisle);
    return true;
}

// A touch that was taken is served to its end, even if the gate has closed meanwhile.
void MarketScene::touchMoved(const Touch& touch) {
    steer(toLocal(touch.location));
    // The carried item follows the finger in the world's coordinates, so it is placed correctly
    // however far the aisle has scrolled.
    if (carriedTag != kNothingCarried) carriedSprite->setPosition(worldLayer->toLocal(touch.location));
}

void MarketScene::touchEnded(const Touch& touch) {
    logTouchEnd(touch.location);
    restoreHud();
    // Done for any finger that lifts, so letting go of an item also stops the trolley.
    releaseJoystick();
    if (carriedTag != kNothingCarried) drop(worldLayer->toLocal(touch.location));
}

void MarketScene::onSettingsOpened() {
    for (Sprite* hint : {hintHand, backArrowHint}) hint->setPosition(onScreen({50000, 50000}));
    // touchON turns the button on again, 0.4 seconds after the panel closes or at once when the
    // player leaves through it.
    bookButton.menu->setTouchEnabled(false);
}

}  // namespace shopday
