/*
 * Checks the button and picture helpers by what a player gets: which button answers a tap, which
 * picture shows, and the size, colour and place a node ends up with. A Target gathers the tags of
 * pressed items, so a test can tell who answered and how often.
 */
#include "support/Matchers.h"
#include "toolkit/Props.h"
#include "toolkit/VyxImage.h"

namespace shopday {
namespace {

struct Target {
    void pressed(MenuItem* item) { tags.push_back(item->tag()); }

    std::vector<int> tags;
};

MenuItemImage* taggedItem(Target& target, int tag) {
    MenuItemImage* item = VyxButtonImage::imageAdd("play.png", "play.png", &target, &Target::pressed);
    VyxButtonImage::applyTag(item, tag);
    return item;
}

TEST(VyxButton, TheMenuReorderedToTheFrontTakesTheTap) {
    Stage stage;
    Scene* scene = stage.show();
    Target target;
    // Each item's tag is its menu's z, so the tags name the menus that were hit. The largest z
    // comes second, so the order of adding cannot explain the result.
    for (const int z : {2000, 5000, 3000}) {
        Menu* menu = VyxButton::btnAdd(taggedItem(target, z), scene, 300, 200);
        VyxButton::applyReorder(menu, menu, z);
    }
    EXPECT_THAT(stage.placeOf(stage.find("play.png")), IsNear(300, 200));

    stage.tap(Point{300, 200});
    // Children are kept in z order, so the last is the menu with 5000; without it the tap reaches
    // 3000.
    VyxButton::applyEnabled(static_cast<Menu*>(scene->children().back().get()), false);
    stage.tap(Point{300, 200});
    EXPECT_THAT(target.tags, ElementsAre(5000, 3000));
}

TEST(VyxButton, AMenuTakesOnlyTheFirstItemAndTheOthersGoWithTheFrame) {
    Stage stage;
    Scene* scene = stage.show();
    Target target;
    const RefPtr<MenuItem> further = taggedItem(target, 0);
    for (Menu* menu : {VyxButton::btnAdd(taggedItem(target, 1), scene, 10, 20, further.get(), nullptr),
                       VyxButton::btnAdd(taggedItem(target, 1), scene, further.get()),
                       VyxButton::btnAdd(scene, taggedItem(target, 1), further.get())}) {
        EXPECT_EQ(menu->parent(), scene);
        ASSERT_THAT(menu->children(), SizeIs(1));
        EXPECT_EQ(menu->children().front()->tag(), 1);
    }
    EXPECT_THAT(VyxButton::btnAdd(nullptr, scene, 10, 20)->children(), IsEmpty());
    // The frame's end lets go of what the calls above left behind; a count of 1 then means that
    // `further` is held by the RefPtr alone.
    stage.tick();
    EXPECT_EQ(further->referenceCount(), 1);
}

TEST(VyxButtonImage, ShowsThePictureOfItsState) {
    Stage stage;
    Scene* scene = stage.show();
    Target target;
    MenuItemImage* item = VyxButtonImage::imageAdd("play.png", "pre.png", "share.png", &target, &Target::pressed);
    VyxButton::btnAdd(item, scene, 300, 200);
    VyxButtonImage::changeNormalImage(item, "soundon.png");
    VyxButtonImage::changeSelectedImage(item, "soundof.png");
    EXPECT_EQ(stage.nameOf(item), "soundon.png");

    stage.press({300, 200});
    EXPECT_EQ(stage.nameOf(item), "soundof.png");
    stage.release({300, 200});
    VyxButtonImage::applyEnabled(item, false);
    EXPECT_EQ(stage.nameOf(item), "share.png");
    // A disabled item must not answer, so the one tag is from the press above.
    stage.tap(item);
    EXPECT_THAT(target.tags, SizeIs(1));
}

TEST(VyxImage, AMissingPictureGivesNullAndAddsNothing) {
    Stage stage;
    Scene* scene = stage.show();
    EXPECT_FALSE(VyxImage::imageAdd(scene, "missing.png", 10, 20));
    EXPECT_FALSE(VyxImage::imageAddWithSpriteFrameName("missing"));
    EXPECT_THAT(stage.outside.log, Contains("Invalid spriteFrameName: missing"));
    EXPECT_THAT(scene->children(), IsEmpty());

    // The screens get something to go on with.
    EXPECT_TRUE(addSprite(scene, "missing.png", {}));
    EXPECT_TRUE(addButton(scene, "missing.png", {}, 0, {}).item);
}

TEST(VyxImage, ANewPictureKeepsTheOldRectangle) {
    Stage stage;
    spriteFrames().add("corner", {textures().load("play.png"), {{0, 0}, {40, 30}}});
    Sprite* sprite = VyxImage::imageAddWithSpriteFrameName("corner");
    VyxImage::imageChange(sprite, "pre.png");
    EXPECT_EQ(stage.nameOf(sprite), "pre.png");
    EXPECT_EQ(sprite->size(), (Size{40, 30}));
}

TEST(VyxImage, ReadsHiddenAndTakesColoursOtherwiseThanAButtonImage) {
    Stage stage;
    Sprite* sprite = VyxImage::imageAdd("play.png");
    MenuItemImage* item = VyxButtonImage::imageAdd("play.png", "play.png");

    VyxImage::applyHidden(sprite, true);
    VyxButtonImage::applyHidden(item, true);
    EXPECT_TRUE(VyxImage::fetchHidden(sprite));
    EXPECT_FALSE(VyxButtonImage::fetchHidden(item));

    // A sprite's channels wrap at 256, so 257 gives 1 and -1 gives 255; a button's stop at the
    // ends, so 300 gives 255 and -5 gives 0. Fractions are cut off in both.
    VyxImage::applyAlpha(sprite, 127.9f);
    VyxImage::applyColor(sprite, 257, -1, 20);
    VyxButtonImage::applyColor(item, 1.9f, 300, -5);
    EXPECT_EQ(sprite->color(), (Color{1, 255, 20, 127}));
    EXPECT_EQ(item->color(), (Color{1, 255, 0, 255}));
}

TEST(DesignFrame, TurnsWithTheWindow) {
    // The window's longer side is measured against 1024 and the shorter against 768, so 384 by
    // 2048 gives 0.5 and 2. In a square both count as longer: 512 / 1024 = 0.5.
    const struct {
        Size window;
        Point ratios;
    } cases[]{{{2048, 1152}, {2, 1.5f}}, {{384, 2048}, {0.5f, 2}}, {{512, 512}, {0.5f, 0.5f}}};
    Stage stage;
    for (const auto& [window, ratios] : cases) {
        director().setView({"", window});
        const Sprite* sprite = addSprite(make<Node>(), "play.png", {100, 100});
        EXPECT_THAT(sprite->position(), IsNear(ratios * 100));
        // The scale is the mean of the ratios: 2 and 1.5 give 1.75.
        EXPECT_EQ(sprite->scaleY(), (ratios.x + ratios.y) / 2);
    }
}

}  // namespace
}  // namespace shopday
