/*
 * Builds and works the settings panel of the home screen. All its items share one callback, which
 * picks the action by the item's tag. Sound and share rest under the gear; pressing the gear
 * slides them out or back, with panelOpen telling which way is next. Those two take presses only
 * once they have slid out, and a timer that enables them has to be cancelled when the panel closes
 * first. Sharing locks the buttons for a while, takes a picture of the scene without them, and
 * opens the share sheet if the picture was saved.
 */
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "shell/Globals.h"
#include "shell/HomeScreen.h"
#include "shell/SoundFile.h"
#include "shell/demoClass.h"

namespace shopday {
namespace {

// Places in panelItems. The two spare items have no picture and lie far away.
enum Item { Gear, Sound, Share, FirstSpare, SecondSpare };
// Tags only serve to tell items apart in ActionOnSettingPanel. They are not places in panelItems,
// so the two enums must not be mixed.
enum Tag { GearTag = 1000, SoundTag = 1002, ShareTag = 1003, FirstSpareTag = 1004, SecondSpareTag = 10005 };

constexpr std::array kSlidingItems{Sound, Share};
constexpr Point kUnderGear{80, 350};
constexpr float kItemWidth = 0.8f;
constexpr float kSlideTime = 1.0f;
constexpr float kShareTime = 2.0f;

}  // namespace

void HomeScreen::create_SettingPanel() {
    const auto makeItem = [this](const char* picture, Tag tag, Point at, float width) {
        MenuItemImage* item = VyxButtonImage::imageAdd(picture, picture, this, &HomeScreen::ActionOnSettingPanel);
        item->setTag(tag);
        item->setPosition(onScreen(at));
        stretchWithFrame(item, width);
        return item;
    };
    panelItems = {makeItem("setting.png", GearTag, kUnderGear, kItemWidth),
                  makeItem(soundButtonPicture(), SoundTag, kUnderGear, kItemWidth),
                  makeItem("share.png", ShareTag, kUnderGear, kItemWidth), makeItem("", FirstSpareTag, {1e7f, 1e7f}, 1),
                  makeItem("", SecondSpareTag, {1e7f, 1e7f}, 1)};

    // The gear comes last, to cover the buttons that rest under it.
    panelMenu = VyxButton::btnAddWithArray(
        {panelItems[Sound], panelItems[Share], panelItems[FirstSpare], panelItems[SecondSpare], panelItems[Gear]});
    panelMenu->setPosition(onScreen({0, 270}));
    addChild(panelMenu, 5);
    // The panel starts closed, so sound and share must not take presses meant for the gear above
    // them. The gear itself stays enabled, or the panel could never be opened.
    DisabledPanel();
    panelItems[FirstSpare]->setEnabled(false);
}

void HomeScreen::ActionOnSettingPanel(MenuItem* item) {
    switch (item->tag()) {
        case GearTag:
            return panelOpen == 0 ? openPanel() : closePanel();
        case SoundTag:
            return toggleSound();
        case ShareTag:
            return share();
        case SecondSpareTag:
            return panelClick();
        default:
            return;
    }
}

// Stopping the previous click first keeps quick presses from piling up sounds.
void HomeScreen::panelClick() {
    audio().stopEffect(clickSoundId);
    clickSoundId = playClick();
}

// The buttons are disabled while they move and enabled by a timer when the slide is over. An older
// timer, left by an earlier opening or by share, is cancelled first, so it cannot enable them in
// mid-slide.
void HomeScreen::openPanel() {
    panelClick();
    panelOpen = 1;
    DisabledPanel();
    unschedule(&HomeScreen::EnabledPanel);
    scheduleOnce(&HomeScreen::EnabledPanel, kSlideTime);
    for (const Item place : kSlidingItems) {
        MenuItem* item = panelItems[place];
        // The place in panelItems doubles as the distance from the gear: with items 100 wide,
        // Sound (1) stops 115 to the right and Share (2) stops 230 to the right.
        const Point offset{(item->boundingBox().size.width + 15) * static_cast<float>(place), 0};
        item->stopAllActions();
        item->run(ease(backOut, moveTo(kSlideTime, panelItems[Gear]->position() + offset)));
    }
}

// Closing within a second of opening finds the enabling timer still pending. Without the cancel it
// would enable the buttons after they had gone back under the gear.
void HomeScreen::closePanel() {
    unschedule(&HomeScreen::EnabledPanel);
    panelClick();
    panelOpen = 0;
    DisabledPanel();
    for (const Item place : kSlidingItems) {
        panelItems[place]->stopAllActions();
        panelItems[place]->run(moveTo(kSlideTime, onScreen(kUnderGear)));
    }
}

// Sound is switched by volume alone, and nothing is stopped. The flag has to change first, because
// both the volume and the button's picture are worked out from it.
void HomeScreen::toggleSound() {
    panelClick();
    globals.music = globals.music == 1 ? 0 : 1;
    const float volume = globals.music == 1 ? 10.0f : 0.0f;
    audio().setMusicVolume(volume);
    audio().setEffectsVolume(volume);
    setPicture(panelItems[Sound], soundButtonPicture());
}

// The timers are set before the picture is taken, so the buttons come back whether or not saving
// works: the more button after half a second, the rest after two. The gear is not disabled here.
void HomeScreen::share() {
    demoClass::VyxPromotion_HideMoreButton();
    DisabledPanel();
    scheduleOnce(&HomeScreen::EnabledPanel, kShareTime);
    scheduleOnce(&HomeScreen::More_delay, 0.5f);
    setTouchEnabled(false);
    playItem->setEnabled(false);
    scheduleOnce(&HomeScreen::TouchEnable, kShareTime);
    playClick();

    if (saveScreenshot()) {
        logDebug("Image Captured Successfully");
        demoClass::Open_Share_Sheet();
    } else {
        logError("cannot save %s%s", files().writablePath().c_str(), kSharedPicture);
    }
}

// Hides the play button and the panel so that they are not in the picture. They are shown again
// right after the capture and before the save, so a failure in either step still leaves them
// visible.
bool HomeScreen::saveScreenshot() {
    textures().clear();
    playItem->setVisible(false);
    HideSettingPanel();
    // Cut down to whole pixels: a product of 767.6 gives 767.
    const Size pixels{std::trunc(designSize.width * designRatioX()), std::trunc(designSize.height * designRatioY())};
    const std::optional<Image> picture = director().capture(*parent(), pixels);
    ShowSettingPanel();
    playItem->setVisible(true);
    // Without a captured picture the result is false and no file is written.
    return picture && graphics().saveImage(*picture, files().writablePath() + kSharedPicture);
}

void HomeScreen::setPanelVisible(bool visible) {
    for (const Item place : {Gear, Sound, Share}) panelItems[place]->setVisible(visible);
}

// Leaves out the gear, which must go on answering while the other two are disabled.
void HomeScreen::setPanelEnabled(bool enabled) {
    for (const Item place : kSlidingItems) panelItems[place]->setEnabled(enabled);
}

void HomeScreen::More_delay() { demoClass::VyxPromotion_ShowMoreButton(); }

void HomeScreen::TouchEnable() {
    setTouchEnabled(true);
    playItem->setEnabled(true);
}

}  // namespace shopday
