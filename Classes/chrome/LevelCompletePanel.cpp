/*
 * Ends play and shows the result. open() shuts off the activity's touches, builds the panel and
 * starts a one-second timer; each tick of starCount reveals one star until the earned number is
 * reached. Four buttons then lead to other screens, each through press() for the sound and the
 * effect. The activity supplies the star input, the hooks and the schedule, while its config
 * supplies places, delays and the star rule.
 */
#include "chrome/LevelCompletePanel.h"

#include "chrome/ActivityChrome.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

// These depths compare only among children of one parent. With its own layer the panel's title,
// stars and buttons all rise to 5000, above the backdrop at 1000 and the banner at 1500. The
// default celebrationZ of 5500 puts the other particles in front of that layer, while a value of
// 4000 puts them behind it.
constexpr int kBackgroundZ = 1000;
constexpr int kBannerZ = 1500;
constexpr int kBoardZ = 2000;
constexpr int kButtonZ = 3000;
constexpr int kLayerZ = 5000;

}  // namespace

void LevelCompletePanel::open() {
    const CompletionExtras& extras = owner.config.completionExtras;
    if (extras.parkHudOnOpen) owner.parkHud();
    Node* host = &owner;
    if (owner.config.panelHost == PanelHost::levelCompleteLayer) {
        host = levelCompleteLayer = make<Layer>();
        owner.addChild(levelCompleteLayer, kLayerZ);
    }

    owner.setTouchEnabled(false);
    // With false this takes the opener out of use, but only in the ways the config names; with
    // neither flag set it does nothing.
    owner.settingsPanel.switchOpener(extras.menusOffOnOpen, false);
    owner.onLevelComplete();
    audio().stopEffect(owner.loopSoundToStop());
    audio().playEffect("firecraker.mp3");
    levelComplete_Partical();

    panelBackground = addBackdrop(&owner, "labelcomp_bg.png", kBackgroundZ);
    panelTitle = addSprite(host, "labelcomp_level.png", {kFrameCentre.x, extras.panelTitleY}, kBoardZ);
    panelBlank = addSprite(host, "labelcomp_blank.png", kFrameCentre, kBoardZ);
    addStars(host);
    addButtons(host);
    owner.schedule({this, &LevelCompletePanel::starCount}, 1.0f);
}

void LevelCompletePanel::levelComplete_Partical() {
    const int z = owner.config.completionExtras.celebrationZ;
    celebrationParticles = {
        addParticles(&owner, "Complete_banner_Star.plist", kFrameCentre, kBannerZ),
        addParticles(&owner, "Complete_Blue_star.plist", {922, 138}, z),
        addParticles(&owner, "Complete_Star_Blue_Particle.plist", {122, 662}, z),
        addParticles(&owner, "Complete_Star_Pink_Particle.plist", {917, 662}, z),
        addParticles(&owner, "complete_star_running_particle.plist", {512, 512}, z),
    };
    // front() is the banner, so that one has to stay first in the list above. The others keep the
    // duration they were loaded with.
    celebrationParticles.front()->setDuration(10);
}

void LevelCompletePanel::addStars(Node* host) {
    const auto addStar = [host](Point at) {
        Sprite* star = addSprite(host, "labelcomp_star.png", at, kBoardZ);
        // A star waits hidden at twice its final size, so that starCount can shrink it into place.
        star->setScale(2 * designRatioX(), 2 * designRatioY());
        star->setVisible(false);
        return star;
    };
    // The order is the order of appearance: left, middle, right.
    panelStars = {addStar({305, 367}), addStar({511, 392}), addStar({owner.config.completionExtras.thirdStarX, 367})};
    panelStars[1]->setRotation(10);
    panelStars[2]->setFlippedX(true);
}

void LevelCompletePanel::addButtons(Node* host) {
    const CompletionExtras& extras = owner.config.completionExtras;
    const auto add = [&](const char* picture, Point at, void (LevelCompletePanel::*callback)()) {
        return addButton(host, picture, at, kButtonZ, menuSelector(this, callback));
    };
    panelHomeButton = add("labelcomp_home.png", extras.panelHomePosition, &LevelCompletePanel::menu_LC_home);
    panelMenuButton = add("labelcomp_menu.png", extras.panelMenuPosition, &LevelCompletePanel::menu_LC_Menu);
    panelNextButton = add("labelcomp_next.png", {674, 227}, &LevelCompletePanel::menu_LC_Next);
    panelReplayButton = add("labelcomp_close.png", extras.panelReplayPosition, &LevelCompletePanel::menu_LC_restart);
    // An unwanted Next is still built, then hidden and disabled, so panelNextButton has an item in
    // either case.
    panelNextButton.item->setVisible(extras.panelNextShown);
    panelNextButton.item->setEnabled(extras.panelNextShown);
}

void LevelCompletePanel::starCount() {
    // The index is taken before the count goes up, so below starTick is the number of stars shown.
    // With frameStarRule 6001 frames earn 2: the first tick shows star 0 and goes on, the second
    // shows star 1 and ends the timer as 2 >= 2. A rule must not return more than 3, or at()
    // throws on the fourth tick; one star appears even for 0.
    Sprite* star = panelStars.at(starTick++);
    const int earned = owner.config.starRule(owner.starInput());
    const bool secondOfTwo = starTick == 2 && earned == 2;
    star->setVisible(true);
    star->run(scaleTo(secondOfTwo ? 0.1f : 0.5f, designRatioX(), designRatioY()));
    if (starTick >= earned) owner.unschedule({this, &LevelCompletePanel::starCount});
    owner.scheduleOnce(SoundFile::star, 0.1f);
}

void LevelCompletePanel::press(const Button& button) {
    // The click has to come after both stops, or it would be silenced with the rest.
    audio().stopAllEffects();
    audio().stopEffect(owner.loopSoundToStop());
    playClick();
    playPressEffect(button.item);
}

void LevelCompletePanel::menu_LC_home() {
    press(panelHomeButton);
    showScreen(Screen::Home);
}

void LevelCompletePanel::menu_LC_Menu() {
    press(panelMenuButton);
    showScreen(Screen::Levels);
}

void LevelCompletePanel::menu_LC_Next() {
    press(panelNextButton);
    if (const float wait = owner.config.completionExtras.nextDelay; wait > 0) {
        owner.scheduleOnce({this, &LevelCompletePanel::LC_Next}, wait);
    } else {
        LC_Next();
    }
}

// The last activity's Next is hidden; it is wired as the recycling activity's is.
void LevelCompletePanel::LC_Next() { showScreen(owner.config.nextActivity.value_or(Screen::FruitCutting)); }

void LevelCompletePanel::menu_LC_restart() {
    press(panelReplayButton);
    if (const float wait = owner.config.completionExtras.replayDelay; wait > 0) {
        owner.scheduleOnce({this, &LevelCompletePanel::menu_restart}, wait);
    } else {
        showScreen(owner.config.activity);
    }
}

void LevelCompletePanel::menu_restart() {
    // Reached only after a replay delay, in which new sounds can have started since press()
    // stopped the earlier ones.
    audio().stopAllEffects();
    showScreen(owner.config.activity);
}

}  // namespace shopday
