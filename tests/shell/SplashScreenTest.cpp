/*
 * Follows the game from the splash screen to the main screen, and then tries the input that the
 * main screen takes. The tests move time on by hand and read the outcome from the scene, the
 * settings and the recorded Java calls.
 */
#include "shell/MainScreen.h"
#include "shell/SplashScreen.h"
#include "shell/Store.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

TEST(SplashScreen, WaitsForTheExpansionFileAndUsesUpTheReport) {
    Game game;
    game.squeeze();
    game.show(SplashScreen::createScene());
    game.wait(10s);
    EXPECT_TRUE(game.sees("Splash.png"));
    EXPECT_FALSE(game.isInSight(game.find("Loading...")));

    // The report is cleared while the splash still shows, and the next frame brings the main
    // screen.
    store(key::kExpansionMounted, true);
    game.wait(0.5s);
    EXPECT_TRUE(game.screen<SplashScreen>());
    EXPECT_FALSE(settings().getBool(key::kExpansionMounted));
    game.tick();
    EXPECT_TRUE(game.screen<MainScreen>());
    EXPECT_FLOAT_EQ(director().runningScene()->scaleY(), 0.9f);
    EXPECT_THAT(game.outside.javaCalls, Contains("sendScreen(MainScreen)").Times(1));
    EXPECT_THAT(game.outside.errors, IsEmpty());
}

TEST(MainScreen, AfterASecondTheBackKeyClosesAPopupOrElseGoesToTheJavaSide) {
    Game game;
    game.show(MainScreen::createScene());
    auto* screen = game.screen<MainScreen>();
    auto* popup = make<Layer>();
    popup->setTag(MainScreen::kPopupTag);
    screen->addChild(popup);
    // Drops the calls made while the screen came up, so that the last check sees just those of the
    // back key.
    game.outside.javaCalls.clear();

    // The first back key comes at 0.9 s and must be ignored; so must another key after the full
    // second.
    game.wait(0.9s);
    game.backKey();
    game.wait(0.1s);
    dispatcher().releaseKey(Key{7});
    EXPECT_THAT(screen->children(), SizeIs(1));
    game.backKey();
    EXPECT_THAT(screen->children(), IsEmpty());
    game.backKey();
    EXPECT_THAT(game.outside.javaCalls, ElementsAre("getInstance()"));

    game.tap({100, 200});
    EXPECT_THAT(game.outside.log, Contains("Vec2(POSX*100,POSY*200)"));
    EXPECT_THAT(game.heard(), IsEmpty());
    EXPECT_THAT(game.outside.errors, IsEmpty());
}

}  // namespace
}  // namespace shopday
