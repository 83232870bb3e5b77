/*
 * Shows a popup with two buttons, either as a question or as praise, and moves its parts to suit a
 * small ad. init picks the landscape or portrait layout and builds the sprites, then update asks
 * about the ad in each frame and lets arrange shift panel and buttons. A tap runs through accepts
 * and answer, which pulses the button before confirmYes or confirmNo acts. The global
 * IsWellDonePopup chooses the variant and is cleared by either answer.
 */
#include "shell/ExitPopup.h"

#include "engine/scene/Director.h"
#include "shell/Globals.h"
#include "shell/demoClass.h"

namespace shopday {

// In design points. The places are those around an ad.
struct ExitPopup::Layout {
    struct Variant {
        Point panel;
        Point panelScale;
        float buttonScale;
    };

    Variant asking, wellDone;
    Point yes, no;
    const char* question;
    float questionDrop;            // below the panel's middle
    float panelDrop, buttonsRise;  // without an ad
    float squeezedSpread;          // more room for the ad, which does not shrink with a squeezed scene

    const Variant& variant() const { return globals.IsWellDonePopup ? wellDone : asking; }
};

// landscapeLayout has to be set before this is called, as both create functions do; left alone, it
// gives the portrait layout.
const ExitPopup::Layout& ExitPopup::layout() const {
    static constexpr Layout kLandscape{
        .asking = {{512, 610}, {1, 0.7f}, 1},
        .wellDone = {{512, 580}, {0.7f, 0.7f}, 0.9f},
        .yes = {412, 190},
        .no = {612, 190},
        .question = "Are you sure you want to quit?",
        .questionDrop = 50,
        .panelDrop = 160,
        .buttonsRise = 100,
        .squeezedSpread = 0,
    };
    static constexpr Layout kPortrait{
        .asking = {{384, 760}, {1, 1}, 1},
        .wellDone = {{384, 740}, {1, 1}, 1},
        .yes = {225, 230},
        .no = {525, 230},
        .question = "Are you sure to start over? All changes will be Lost",
        .questionDrop = 0,
        .panelDrop = 200,
        .buttonsRise = 125,
        .squeezedSpread = 50,
    };
    return landscapeLayout ? kLandscape : kPortrait;
}

bool ExitPopup::init() {
    if (!Layer::init()) return false;
    scheduleOnce(Start_Vocal, 1.0f);
    size().height > size().width ? createExitPopup() : createExitPopup_LandScape();

    keyboardListener = listenToKeys();
    // Works on the listener made just above, so the order matters. The listener then stays off for
    // two seconds.
    DisableKeyBack();
    scheduleOnce(&ExitPopup::EnableKeyBack, 2.0f);
    // touchBegan accepts every touch, on a button or not, so together with this flag nothing below
    // the popup gets one.
    listenToTouches(this)->swallows = true;
    scheduleUpdate();
    return true;
}

void ExitPopup::createExitPopup() {
    landscapeLayout = false;
    buildLayout();
}

void ExitPopup::createExitPopup_LandScape() {
    landscapeLayout = true;
    buildLayout();
}

void ExitPopup::buildLayout() {
    popupLayer = make<Layer>();
    addChild(popupLayer, 1000);
    textBackPosition = onScreen(layout().variant().panel);
    yesButtonPosition = onScreen(layout().yes);
    noButtonPosition = onScreen(layout().no);

    // The one picture has to cover an upright window too.
    const Size window = size();
    popupBackdrop = addSprite(popupLayer, "EP_Transparent_Bg.png", {});
    popupBackdrop->setPosition(window.middle());
    popupBackdrop->setScale(window.width / designSize.width, window.height / designSize.height);

    buildPanel();
    noButton = addSprite(popupLayer, globals.IsWellDonePopup ? "EP_Level.png" : "EP_NO.png", layout().no);
    yesButton = addSprite(popupLayer, globals.IsWellDonePopup ? "EP_Replay.png" : "EP_YES.png", layout().yes);
    for (Sprite* button : {noButton, yesButton}) button->setScale(layout().variant().buttonScale * designScale());

    const bool adLoaded = demoClass::Is_Small_Ad_Loaded();
    if (adLoaded) demoClass::Show_Small_Ad();
    // Places everything before the first update, and needs the panel and both buttons to exist.
    arrange(adLoaded);
}

void ExitPopup::buildPanel() {
    const Layout::Variant& variant = layout().variant();
    textBack =
        addSprite(popupLayer, globals.IsWellDonePopup ? "EP_WellDone_Back.png" : "EP_TextBack.png", variant.panel);
    textBack->setScale(variant.panelScale.x * designRatioX(), variant.panelScale.y * designRatioY());
    if (globals.IsWellDonePopup) buildWellDone();

    messageLabel = Label::create(layout().question, "bubble_sharp.ttf", 40, TextAlign::Left);
    messageLabel->fitInto({600, 200});
    messageLabel->setPosition(textBack->size().middle() - Point{0, layout().questionDrop});
    textBack->addChild(messageLabel);
    messageLabel->setVisible(!globals.IsWellDonePopup);
}

void ExitPopup::buildWellDone() {
    // These take their stretch from the panel.
    const auto addToPanel = [this](const char* picture, Point at, int z) {
        Sprite* sprite = addSprite(textBack, picture, {}, z);
        // The place is given in the panel's own units. The scale is put back to 1 below, because
        // the panel is already stretched and the design scale would count twice.
        sprite->setPosition(at);
        sprite->setScale(1);
        return sprite;
    };
    wellDoneLight = addToPanel("EP_WellDone_Back_Light.png", textBack->size().middle(), 0);
    wellDoneLight->run(repeatForever(sequence(fadeTo(1.0f, 100), fadeTo(1.0f, 255))));
    wellDoneText = addToPanel("EP_WellDone_Text.png", {380, 399}, 10);
}

void ExitPopup::update(float /*dt*/) {
    const bool adLoaded = demoClass::Is_Small_Ad_Loaded();
    adLoaded ? demoClass::Show_Small_Ad() : demoClass::Hide_Small_Ad();
    arrange(adLoaded);
}

// Shifts start from the stored places, so calling this in each frame does not add up. For the
// portrait question without an ad, the panel goes from 760 down to 560 and the buttons from 230 up
// to 355. With an ad they stay at 760 and 230, or stand at 810 and 180 when the spread applies.
void ExitPopup::arrange(bool aroundAd) {
    const float spread = deviceProfile.isIphone5 && isSqueezed() ? layout().squeezedSpread : 0;
    const Point panelShift = onScreen({0, aroundAd ? spread : -layout().panelDrop});
    const Point buttonShift = onScreen({0, aroundAd ? -spread : layout().buttonsRise});
    textBack->setPosition(textBackPosition + panelShift);
    yesButton->setPosition(yesButtonPosition + buttonShift);
    noButton->setPosition(noButtonPosition + buttonShift);
}

// The squeeze may sit on the scene that holds the popup rather than on the popup itself.
bool ExitPopup::isSqueezed() const { return scaleY() < 1 || (parent() && parent()->scaleY() < 1); }

bool ExitPopup::touchBegan(const Touch& touch) {
    touchPoint = toLocal(touch.location);
    if (accepts(yesButton)) {
        answer(yesButton, sequence(call(confirmYes), delay(0.5f)));
    } else if (accepts(noButton)) {
        answer(noButton, call([this] { confirmNo(); }));
    }
    return true;
}

bool ExitPopup::accepts(const Sprite* button) const {
    // A button that is still pulsing does not take a second tap.
    return button->boundingBox().contains(touchPoint) && button->runningActionCount() == 0;
}

void ExitPopup::answer(Sprite* button, Action* afterPulse) {
    Tap_Sound();
    // Otherwise update could bring the ad back after the answer has hidden it.
    unscheduleUpdate();
    // Read while the button is at rest, which accepts has made sure of. The answer follows the two
    // halves of the pulse, so 0.4 seconds after the tap.
    const Point rest{button->scaleX(), button->scaleY()};
    button->run(sequence(scaleTo(0.2f, rest.x + 0.1f, rest.y + 0.1f), scaleTo(0.2f, rest.x, rest.y), afterPulse));
}

void ExitPopup::confirmYes() {
    demoClass::Hide_Small_Ad();
    // Cleared before the replay, because the popup in the new scene reads the flag while it is
    // built.
    globals.IsWellDonePopup = false;
    replayLevel();
}

void ExitPopup::confirmNo() {
    demoClass::Hide_Small_Ad();
    // Reads and clears the flag in one step. After praise a fresh popup scene takes over; after
    // the question only this popup goes, and its parent stays.
    if (std::exchange(globals.IsWellDonePopup, false)) {
        replayLevel();
    } else {
        removeFromParent();
    }
}

void ExitPopup::replayLevel() { director().replaceScene(createScene()); }

}  // namespace shopday
