/*
 * Checks how files are found, read and decoded, and what happens when they are bad. Tests write
 * files into the stage's temporary folder, where they are found by name alongside the real assets.
 * The stage's outside records each picture read and each error, which lets a test show that
 * something was loaded, or complained about, just once.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

TEST(Files, TheFirstSearchPathThatHasTheFileWins) {
    Stage stage;
    stage.folder.write("bg.png", "");
    // Before the search paths are set, the written copy is found ahead of the asset of the same
    // name.
    EXPECT_EQ(files().find("bg.png"), files().writablePath() + "bg.png");
    files().setSearchPaths({"/absent", SHOPDAY_ASSETS, stage.folder.path()});
    EXPECT_EQ(files().find("bg.png"), SHOPDAY_ASSETS "/bg.png");
}

TEST(Files, APictureIsReadOnceAndOutlivesTheCacheInItsSprite) {
    Stage stage;
    textures().preload({"play.png", "pre.png", "play.png"});
    Sprite::create("play.png");
    // The repeated name and the sprite made afterwards are both served from the cache, so they add
    // no further reads.
    EXPECT_THAT(stage.outside.log, ElementsAre("picture play.png", "picture pre.png"));

    stage.show()->addChild(Sprite::create("bg.png"));
    const Image before = stage.screenshot();
    // Empties the cache while the sprite is on stage; an unchanged screenshot shows that the
    // sprite keeps its texture alive.
    textures().clear();
    EXPECT_TRUE(stage.screenshot().pixels == before.pixels);
}

TEST(Files, APlistBecomesADictionary) {
    Stage stage;
    stage.folder.write("a.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>text</key><string>salt &amp; pepper</string> <key>empty</key><string/>
        <key>inner</key><dict><key>list</key><array><integer>-3</integer><real>0.5</real><true/></array></dict>
        </dict></plist>)");
    const Dictionary plist = loadDictionary("a.plist").value();
    EXPECT_THAT(lookUp<std::string>(plist, "text"), Pointee(Eq("salt & pepper")));
    // An empty element is a value that is present, unlike a missing key.
    EXPECT_THAT(lookUp<std::string>(plist, "empty"), Pointee(IsEmpty()));
    // A value of another type gives null and is not converted.
    EXPECT_EQ(lookUp<double>(plist, "text"), nullptr);

    const PlistArray& list = *lookUp<PlistArray>(*lookUp<Dictionary>(plist, "inner"), "list");
    // Integers and reals are both read as double.
    EXPECT_THAT(list.at(0).as<double>(), Pointee(-3));
    EXPECT_THAT(list.at(1).as<double>(), Pointee(0.5));
    EXPECT_THAT(list.at(2).as<bool>(), Pointee(true));
}

// Missing, empty, of another kind, and cut short.
std::vector<std::string> badCopiesOf(const Stage& stage, const std::string& asset) {
    const std::string bytes = readFile(files().find(asset).value()).value();
    stage.folder.write("empty-" + asset, "");
    // A well-formed plist with an array at its root, so it is wrong even for the plist asset,
    // which needs a dictionary.
    stage.folder.write("other-" + asset, "<plist><array/></plist>");
    // For a picture, 200 bytes keep the signature and header but lose later data, so the failure
    // comes only while decoding.
    stage.folder.write("short-" + asset, bytes.substr(0, 200));
    return {"missing-" + asset, "empty-" + asset, "other-" + asset, "short-" + asset};
}

TEST(Files, ABadOneGivesOneErrorThatNamesItAndTheSceneGoesOn) {
    Stage stage;
    Scene* scene = stage.show();
    const std::map<std::string, std::function<void(const std::string&)>> uses{
        {"play.png",
         [&](const std::string& file) {
             EXPECT_EQ(Sprite::create(file), nullptr);
             scene->addChild(make<MenuItemImage>(file, file));
             scene->addChild(make<MotionStreak>(1.0f, 1.0f, 1.0f, kRed, file));
             // A good sprite is needed here, to be given the bad texture and to run the bad
             // animation.
             Sprite* sprite = Sprite::create("pre.png");
             scene->addChild(sprite);
             sprite->setTexture(file);
             sprite->run(animate({{file}, 0.1f}));
         }},
        {"pre.png",
         [](const std::string& file) {
             textures().preload({"bg.png", "name.png", file});
         }},
        {"Cheeseburger.ttf", [&](const std::string& file) { scene->addChild(Label::create("1", file, 20)); }},
        {"clean.plist", [&](const std::string& file) { scene->addChild(ParticleSystem::create(file)); }},
    };
    for (const auto& [asset, use] : uses) {
        for (const std::string& file : badCopiesOf(stage, asset)) {
            // Used twice, because a file that has failed must not be reported again. For play.png
            // that covers six mentions of the file in each call and still allows one error.
            use(file);
            use(file);
            stage.tick();
            EXPECT_THAT(std::exchange(stage.outside.errors, {}), ElementsAre(HasSubstr(file)));
        }
    }
    // Draws the scene with all the nodes that were added despite their bad files.
    director().draw();
}

TEST(Files, APictureWithOneTransparentPaletteEntryKeepsItsHole) {
    using namespace std::string_literals;
    // The picture below is a std::string literal with the s suffix, because it holds zero bytes at
    // which a plain C string would end.
    Stage stage;
    // Two pixels: the transparent entry, and red.
    stage.folder.write("hole.png",
                       "\211PNG\15\12\32\12"
                       "\0\0\0\15IHDR\0\0\0\2\0\0\0\1\10\3\0\0\0\303\374\217\270"
                       "\0\0\0\6PLTE\0\0\0\377\0\0\33\377\215\42"
                       "\0\0\0\1tRNS\0\100\346\330f"
                       "\0\0\0\13IDATx\234c\140\140\4\0\0\4\0\2\277z\77J"
                       "\0\0\0\0IEND\256B\140\202"s);
    const Image image = graphics().loadImage(files().find("hole.png").value()).value();
    // Only the alpha of the hole matters, so its colour is left unchecked.
    EXPECT_THAT(image.pixels, ElementsAre(Field(&Color::a, 0), kRed));
}

}  // namespace
}  // namespace shopday
