/*
 * Draws sprites, layers, labels, particles and streaks and compares the pixels of a screenshot, or
 * the list of batches where nothing at all should be drawn. The fixture writes its own small
 * pictures into the stage's folder before a test loads them. Points count y upwards, while the
 * pixels of an Image start at the top row.
 */
#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Traversal.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Point kMiddle{512, 384};

// Red and green above, blue and white below.
Image quarters(int side) {
    Image image{side, side};
    for (int i = 0; i < side * side; ++i) {
        const bool left = i % side < side / 2;
        image.pixels.push_back(i / side < side / 2 ? (left ? kRed : kGreen) : (left ? kBlue : kWhite));
    }
    return image;
}

struct Drawing : Test {
    Drawing() {
        save("quarters.png", quarters(40));
        save("white.png", {4, 4, std::vector(16, kWhite)});
    }
    void save(const char* name, const Image& image) {
        // A failed ASSERT returns from save() alone and needs a function without a result, so the
        // test goes on and is marked as failed.
        ASSERT_TRUE(graphics().saveImage(image, stage.folder.path() / name));
    }

    template <class T>
    T* add(T* node, Point at = kMiddle) {
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }
    ParticleSystem* addParticles(const std::string& keys) {
        stage.folder.write("p.plist",
                           "<plist><dict><key>texture</key><string>white.png</string>" + keys + "</dict></plist>");
        return add(ParticleSystem::create("p.plist"));
    }

    static Color colorAt(Point point) { return pixelAt(Stage::screenshot(), point); }

    // The colours around the middle of the window, in the order of quarters().
    static auto cornerColors() {
        const Image shot = Stage::screenshot();
        // Ten from the middle is the centre of each quarter, as a 40 x 40 sprite has quarters of
        // 20.
        return std::array{pixelAt(shot, kMiddle + Point{-10, 10}), pixelAt(shot, kMiddle + Point{10, 10}),
                          pixelAt(shot, kMiddle + Point{-10, -10}), pixelAt(shot, kMiddle + Point{10, -10})};
    }
    static auto Show(auto... colors) { return ElementsAre(LooksLike(colors)...); }

    // The box around all that is not black.
    static Rect inked() {
        const Image shot = Stage::screenshot();
        // Starts beyond any pixel, so the first one with ink sets it.
        Point least{1e6, 1e6};
        Point most;
        for (int i = 0; i < shot.width * shot.height; ++i) {
            if (shot.pixels[i] == kBlack) continue;
            const Point at{static_cast<float>(i % shot.width), static_cast<float>(shot.height - 1 - i / shot.width)};
            least = {std::min(least.x, at.x), std::min(least.y, at.y)};
            // The 1 makes right and top the far edge of the pixel, so a single pixel gives a box
            // of 1 x 1.
            most = {std::max(most.x, at.x + 1), std::max(most.y, at.y + 1)};
        }
        return {least, {most.x - least.x, most.y - least.y}};
    }

    bool drawsNothing() const {
        // Looks at the batches rather than the pixels, so triangles that are off screen or black
        // count as well.
        DrawList list;
        list.reset(director().winSize());
        drawTree(*scene, list, {});
        return list.batches().empty();
    }

    Stage stage;
    Scene* scene = stage.show();
};

TEST_F(Drawing, ASpriteIsUprightUntilFlippedOrTurnedAndFillsItsBox) {
    Sprite* sprite = add(Sprite::create("quarters.png"));
    EXPECT_THAT(cornerColors(), Show(kRed, kGreen, kBlue, kWhite));
    sprite->setFlippedX(true);
    EXPECT_THAT(cornerColors(), Show(kGreen, kRed, kWhite, kBlue));
    sprite->setFlippedX(false);
    sprite->setRotation(90);
    // The turn is clockwise: blue moves from below left to above left.
    EXPECT_THAT(cornerColors(), Show(kBlue, kRed, kWhite, kGreen));

    sprite->setRotation(0);
    sprite->setAnchor({1, 0});
    sprite->setScale(-2, 3);
    // With the anchor at its right edge the sprite would lie to the left; the negative scale turns
    // it over to the right. The box measures 40 x 2 by 40 x 3.
    EXPECT_EQ(sprite->boundingBox(), (Rect{kMiddle, {80, 120}}));
    EXPECT_EQ(inked(), sprite->boundingBox());
}

TEST_F(Drawing, ANewTextureKeepsTheSpritesRectangle) {
    save("large.png", quarters(80));
    add(Sprite::create("quarters.png"))->setTexture("large.png");
    EXPECT_EQ(inked().size, (Size{40, 40}));
    // The kept rectangle of 40 x 40 covers just the top left quarter of the larger picture, which
    // is red.
    EXPECT_THAT(cornerColors(), Show(kRed, kRed, kRed, kRed));
}

TEST_F(Drawing, GoesByGlobalZThenLocalZThenArrival) {
    auto* red = add(make<ColorLayer>(kRed), {});
    auto* green = add(make<ColorLayer>(kGreen), {});
    EXPECT_THAT(colorAt(kMiddle), LooksLike(kGreen));
    // The same z as before, but setting it counts as a new arrival and brings red to the front.
    red->setLocalZ(0);
    EXPECT_THAT(colorAt(kMiddle), LooksLike(kRed));

    auto* blue = make<ColorLayer>(kBlue);
    red->addChild(blue, -1);
    EXPECT_THAT(colorAt(kMiddle), LooksLike(kRed));
    red->setOpacity(128);
    // Blue is drawn behind its parent but in its parent's turn, so it hides the green: 128 of 255
    // red over blue leaves 127 blue.
    EXPECT_THAT(colorAt(kMiddle), LooksLike(Color{128, 0, 127}));
    green->setGlobalZ(1);
    EXPECT_THAT(colorAt(kMiddle), LooksLike(kGreen));
}

TEST_F(Drawing, TheDesignSizeIsStretchedToFillTheWindow) {
    director().setView({.designSize = Size{1024, 768}});
    add(Sprite::create("quarters.png"), {1004, 748});
    // Width is halved and height doubled. The sprite spans 984 to 1024 by 728 to 768 in the
    // design, so 492 to 512 by 1456 to 1536 here; 1450 is just below it.
    const Image shot = director().capture(*scene, {512, 1536}).value();
    EXPECT_THAT(pixelAt(shot, {495, 1530}), LooksLike(kRed));
    EXPECT_THAT(pixelAt(shot, {508, 1460}), LooksLike(kWhite));
    EXPECT_THAT(pixelAt(shot, {508, 1450}), LooksLike(kBlack));
}

TEST_F(Drawing, WhatIsFlatOrFarAwayGivesNoTrianglesAndNoNaN) {
    const std::array<std::pair<Point, Point>, 4> placesAndScales{
        {{kMiddle, {0, 0}}, {kMiddle, {1, 0}}, {{2.27e17f, 384}, {1, 1}}, {{-2.27e17f, 2.27e17f}, {3, 3}}}};
    Sprite* parent = add(Sprite::create("quarters.png"));
    Sprite* child = Sprite::create("quarters.png");
    parent->addChild(child);
    parent->setRotation(30);
    // Makes sure that the pair is drawn in an ordinary place, or the checks below would prove
    // nothing.
    EXPECT_FALSE(drawsNothing());
    for (const auto& [place, scale] : placesAndScales) {
        parent->setPosition(place);
        parent->setScale(scale.x, scale.y);
        EXPECT_TRUE(drawsNothing());
        // A flat node has no way back from window to local points, yet the answer must be a
        // number, and one outside the child, so that a touch can't hit it.
        const Point local = child->toLocal(kMiddle);
        EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y));
        EXPECT_FALSE((Rect{{}, child->size()}.contains(local)));
    }
}

TEST_F(Drawing, ALabelIsCentredFollowsItsTextAndShrinksIntoABox) {
    Label* label = add(Label::create("00", "Cheeseburger", 60));
    const Rect two = inked();
    EXPECT_LT(distance(two.centre(), kMiddle), 6);
    label->setText("0000");
    EXPECT_NEAR(inked().size.width, 2 * two.size.width, 10);

    label->setText("Far too many words for so small a box");
    label->fitInto({200, 60});
    const Rect ink = inked();
    EXPECT_TRUE(label->boundingBox().contains(ink.origin) && label->boundingBox().contains({ink.right(), ink.top()}));
    // Shrinking to almost nothing would also fit the box, so the text must still fill a good part
    // of it.
    EXPECT_GT(ink.size.width, 120);

    label->setText("");
    EXPECT_TRUE(drawsNothing());
}

TEST_F(Drawing, ParticlesFlyAsTheirPlistSaysAndLeaveNothingBehind) {
    ParticleSystem* system = addParticles(R"(
        <key>burst</key><integer>5</integer> <key>life</key><real>1</real>
        <key>speed</key><integer>200</integer> <key>direction</key><integer>90</integer>
        <key>gravity</key><array><integer>-400</integer><integer>0</integer></array>
        <key>additive</key><true/> <key>colors</key><array><string>#002000</string></array>)");
    stage.wait(0.5s);
    // After 0.5 s the speed has carried them 200 x 0.5 = 100 up, and gravity 400 x 0.5 x 0.5 / 2 =
    // 50 to the left.
    EXPECT_LT(distance(inked().centre(), kMiddle + Point{-50, 100}), 3);
    // The five lie on top of each other and their colours add up.
    EXPECT_THAT(colorAt(kMiddle + Point{-50, 100}), LooksLike(Color{0, 5 * 0x20, 0}));

    stage.wait(0.6s);
    EXPECT_TRUE(drawsNothing());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Drawing, ParticlesAreEmittedAtTheirRateForTheDurationSet) {
    ParticleSystem* system = addParticles("<key>rate</key><integer>30</integer><key>duration</key><real>-1</real>");
    // Replaces the -1 from the file, so that the emission ends.
    system->setDuration(5);
    stage.wait(5s);
    // 30 a second with 30 alive means that each lasts about a second, so 1.1 s after the end none
    // is left.
    EXPECT_NEAR(system->particleCount(), 30, 1);
    stage.wait(1.1s);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Drawing, AStreakFadesFromItsTail) {
    auto* streak = add(make<MotionStreak>(0.5f, 3.0f, 20.0f, kRed, "white.png"), {});
    // 21 points, one a frame. The first is 20 frames old at the end, which is still less than the
    // 0.5 s a point lasts.
    for (float x = 100; x <= 500; x += 20) {
        stage.tick();
        streak->moveHeadTo({x, 300});
    }
    EXPECT_EQ(inked(), (Rect{{100, 290}, {400, 20}}));
    stage.tick(5);
    EXPECT_THAT(colorAt({498, 300}), LooksLike(kRed));
    // This point is 23 frames old, about 0.38 s of its 0.5 s, so it is dim but not gone.
    EXPECT_THAT(colorAt({140, 300}).r, AllOf(Gt(0), Lt(160)));
    stage.wait(0.6s);
    EXPECT_TRUE(drawsNothing());
}

TEST_F(Drawing, ACaptureCanBeSavedAndAFailedSaveSaysSo) {
    add(Sprite::create("quarters.png"));
    const Image shot = stage.screenshot();
    save("shot.png", shot);
    EXPECT_TRUE(graphics().loadImage(stage.folder.path() / "shot.png").value().pixels == shot.pixels);
    EXPECT_FALSE(graphics().saveImage(shot, stage.folder.path() / "absent/shot.png"));
    // This device can be opened but refuses what is written, so it tests a failure later than the
    // missing folder does.
    EXPECT_FALSE(graphics().saveImage(shot, "/dev/full"));
}

}  // namespace
}  // namespace shopday
