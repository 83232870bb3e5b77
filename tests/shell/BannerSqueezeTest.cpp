/*
 * Hands banner notices to the game as text and reads the vertical scale of the running scene. A
 * number n from 0 to 100 gives (n + 1) / 100, so "89" squeezes to 0.9. The value outlives the
 * scene: scenes opened, pushed or returned to later take it on as well.
 */
#include "shell/Globals.h"
#include "shell/JavaNotices.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

float squeezeInForce() { return director().runningScene()->scaleY(); }

TEST(BannerSqueeze, FreesTheBottomOfThisSceneAndOfEveryLaterOne) {
    Game game;
    // The space, the plus sign and the trailing letters do not keep the 89 from being read.
    notice::ScaleMyView(" +89px");
    EXPECT_THAT(game.outside.log, IsSupersetOf({"Scale : 0.900000", "89 View Scale"}));
    const RefPtr<Scene> home = director().runningScene();
    // The top edge stays put while the bottom rises by a tenth of 768, which is 76.8.
    EXPECT_THAT(home->toWorld()(Point{0, 0}), IsNear(0, 76.8f));
    EXPECT_THAT(home->toWorld()(Point{1024, 768}), IsNear(1024, 768));

    game.open(Screen::Levels);
    // The scene left behind is back at full height; the reference held here keeps it alive to be
    // asked.
    EXPECT_EQ(home->scaleY(), 1);
    EXPECT_EQ(squeezeInForce(), 0.9f);
    director().pushScene(make<Scene>());
    game.tick();
    EXPECT_EQ(squeezeInForce(), 0.9f);

    notice::ScaleMyView("79");
    director().popScene();
    game.tick();
    EXPECT_EQ(squeezeInForce(), 0.8f);
}

TEST(BannerSqueeze, TheLastOfSeveralQuickBannersStays) {
    Game game;
    for (const char* room : {"79", "89", "99"}) {
        notice::ScaleMyView(room);
        game.wait(0.1s);
    }
    game.wait(1s);
    EXPECT_EQ(squeezeInForce(), 1);
    game.open(Screen::Home);
    EXPECT_EQ(squeezeInForce(), 1);
}

TEST(BannerSqueeze, ATextThatIsNoPercentageIsLoggedAndChangesNothing) {
    Game game;
    game.squeeze();
    // 4294967346 is 2^32 + 50, so a reader that cut it to 32 bits would take it for a valid 50.
    for (const char* room : {"abc", "", "-1", "101", "4294967346", "99999999999999999999999"}) {
        game.outside.warnings.clear();
        notice::ScaleMyView(room);
        EXPECT_THAT(game.outside.warnings, SizeIs(1)) << room;
        EXPECT_EQ(squeezeInForce(), 0.9f) << room;
    }
    EXPECT_EQ(globals.ScalePixels, 90);
    EXPECT_EQ(settings().getFloat("Scale_Ratio"), 0.9f);

    notice::ScaleMyView("0");
    EXPECT_EQ(squeezeInForce(), 0.01f);
    notice::ScaleMyView("100");
    EXPECT_EQ(squeezeInForce(), 1.01f);
}

}  // namespace
}  // namespace shopday
