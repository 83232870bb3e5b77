/*
 * Drives a two-button menu with simulated touches and checks which button fires and whether the
 * touch also reaches the scene behind it. Each button appends its letter to a shared string and
 * then runs an optional hook, while the scene's listener counts what gets through. Tests read both
 * records after a gesture.
 */
#include "engine/scene/Menu.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

// The row is 100 + 120 + 100 = 320 wide around x = 512, so the centres lie at 402 and 622 and the
// gap runs from 462 to 572.
constexpr Point kLeft{402, 384};
constexpr Point kRight{622, 384};
constexpr Point kBetween{512, 384};

// Two buttons of 100 x 100 in front of a scene that counts the touches that reach it.
struct Menus : Test {
    Menus() {
        scene->listen<TouchListener>()->began = [this](const Touch&) { return ++passed; };
        scene->addChild(menu);
        menu->alignItemsHorizontally(120);
    }
    MenuItemImage* button(char letter) {
        return make<MenuItemImage>("soundon.png", "soundof.png", [this, letter](MenuItem*) {
            // The letter is noted before the hook runs, because the hook may remove the button and
            // its menu.
            fired += letter;
            if (then) then();
        });
    }

    Stage stage;
    Scene* scene = stage.show();
    MenuItemImage* left = button('l');
    Menu* menu = make<Menu>(std::vector<MenuItem*>{left, button('r')});
    std::function<void()> then;
    std::string fired;
    int passed = 0;
};

TEST_F(Menus, SwallowATouchOnAnItemAndFireTheOneItIsLiftedFrom) {
    stage.press(kLeft);
    EXPECT_EQ(stage.nameOf(left), "soundof.png");
    EXPECT_EQ(fired, "");
    stage.release(kLeft);
    EXPECT_EQ(stage.nameOf(left), "soundon.png");

    stage.drag(kLeft, kRight);
    stage.drag(kLeft, kBetween);
    stage.press(kLeft);
    stage.cancel();
    EXPECT_FALSE(left->isPressed());
    EXPECT_EQ(passed, 0);

    // A touch that begins in the gap belongs to the scene for good, so lifting it over a button
    // fires nothing.
    stage.drag(kBetween, kLeft);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(fired, "lr");
}

TEST_F(Menus, LetATouchThroughAnItemThatCannotBeTapped) {
    const std::vector<std::function<void(bool)>> switches{
        [&](bool on) { left->setEnabled(on); },          [&](bool on) { left->setVisible(on); },
        [&](bool on) { menu->setEnabled(on); },          [&](bool on) { menu->setTouchEnabled(on); },
        [&](bool on) { scene->setVisible(on); },         [&](bool on) { left->setScale(on ? 1 : 0); },
        [&](bool on) { left->setY(on ? 0 : 2.27e17f); },
    };
    for (const auto& turn : switches) {
        // Off comes first: that tap must reach the scene, and the tap after switching back on must
        // fire and stay out of the count.
        for (const bool on : {false, true}) {
            turn(on);
            stage.tap(kLeft);
        }
        EXPECT_EQ(std::exchange(passed, 0), 1);
        EXPECT_EQ(std::exchange(fired, {}), "l");
    }
}

TEST_F(Menus, AnswerWhereTheyAreDrawn) {
    menu->setIgnoresAnchor(false);
    menu->setAnchor({});
    menu->setRotation(90);
    menu->setScale(2, 0.5f);
    stage.tap(kLeft);
    // The left button spans x -160 to -60 in the menu. Scaling makes that -320 to -120 by ±25, and
    // the turn makes it ±25 by 120 to 320. So 26 misses by one, while (24, 319) is just inside a
    // corner.
    stage.tap({512 + 26, 384 + 220});
    EXPECT_EQ(fired, "");
    stage.tap({512 + 24, 384 + 319});
    EXPECT_EQ(fired, "l");
}

TEST_F(Menus, FollowOneFingerAndDoNotStickWhenItsEndIsLost) {
    stage.press(kLeft, 1);
    stage.tap(kRight);
    stage.release(kLeft, 1);
    EXPECT_EQ(fired, "l");

    // This press is never released, so the next press of the same finger has to start afresh.
    stage.press(kLeft);
    stage.tap(kRight);
    EXPECT_EQ(fired, "lr");
}

TEST_F(Menus, ACallbackMayReorderOrRemoveItsMenuOrReplaceItsScene) {
    then = [&] {
        left->setLocalZ(5);
        menu->setLocalZ(5);
    };
    stage.tap(kLeft);
    then = [&] {
        left->removeFromParent();
        menu->removeFromParent();
        director().replaceScene(make<Scene>());
    };
    stage.tap(kLeft);
    stage.tap(kRight);
    EXPECT_EQ(fired, "ll");
}

}  // namespace
}  // namespace shopday
