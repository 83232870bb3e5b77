/*
 * Starts the game under prepared conditions and checks what start-up makes of them, then sends it
 * to the background and back. The function given to Game runs early enough for start-up to find
 * its settings, language or window already in place. The background tests compare clock, sounds
 * and volumes before, during and after the absence.
 */
#include <limits>
#include <ranges>
#include <set>

#include "shell/Globals.h"
#include "shell/HomeScreen.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

TEST(StartUp, ForgetsTheLastRunsBannerAndSkeletons) {
    Game game(1, [](Game&) {
        settings().setFloat("Scale_Ratio", 0.5f);
        settings().setBool("isSmallAdLoaded", true);
        settings().setInt("SpineIndex", 3);
        // The number of the last record to clear. Records count from 1000, and each holds a name
        // whose flag is to be dropped: "1000" leads to atlas1000 and so to
        // SpineDataFlag_atlas1000. Record 1002 lies past the end and keeps its flag.
        settings().setInt("SpineResetData", 1001);
        for (const char* record : {"1000", "1001", "1002"}) {
            settings().setText(record, std::string("atlas") + record);
            settings().setBool(std::string("SpineDataFlag_atlas") + record, true);
        }
    });
    EXPECT_TRUE(game.screen<HomeScreen>());
    EXPECT_EQ(director().runningScene()->scaleY(), 1);
    EXPECT_FALSE(settings().getBool("isSmallAdLoaded"));
    EXPECT_FALSE(settings().getBool("SpineDataFlag_atlas1000"));
    EXPECT_FALSE(settings().getBool("SpineDataFlag_atlas1001"));
    EXPECT_TRUE(settings().getBool("SpineDataFlag_atlas1002"));
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    // The cleared values must have reached the file as well, not just the settings in memory.
    EXPECT_THAT(readFile(files().writablePath() + "settings.json"), Optional(HasSubstr("isSmallAdLoaded")));
    EXPECT_THAT(globals.towerPositions, Not(IsEmpty()));
    EXPECT_THAT(game.outside.errors, IsEmpty());
}

TEST(StartUp, ACorruptRecordCountClearsNoMoreThanTheCacheCanHold) {
    Game game(1, [](Game&) {
        // Taken at its word, this number would mean over two billion records. Clearing stops after
        // 1199, the two hundredth, so the flag of 1200 survives.
        settings().setInt("SpineResetData", std::numeric_limits<int>::max());
        for (const char* record : {"1199", "1200"}) {
            settings().setText(record, record);
            settings().setBool(std::string("SpineDataFlag_") + record, true);
        }
    });
    EXPECT_FALSE(settings().getBool("SpineDataFlag_1199"));
    EXPECT_TRUE(settings().getBool("SpineDataFlag_1200"));
}

TEST(StartUp, TheLanguageIsTheStoredOneOrElseTheDevicesButJavaIsToldEnglish) {
    Game game(1, [](Game& starting) {
        // The device says French, which would give 19, but the stored 7 wins. Java is told 13 all
        // the same.
        starting.outside.languageCode = "fr";
        settings().setBool("IsLocalAppLanguage", true);
        settings().setInt("MyMultiLanguageID", 7);
    });
    EXPECT_EQ(globals.LanguageID, 7);
    EXPECT_THAT(game.outside.javaCalls, ElementsAre("call_multilang(13)"));

    // Codes are compared with their case, so "fr" gives 19 while "FR" falls back to 13, as does an
    // empty code.
    for (const auto& [code, id] : {std::pair{"ad", 0}, {"fr", 19}, {"zh", 54}, {"th", 13}, {"FR", 13}, {"", 13}}) {
        game.outside.languageCode = code;
        EXPECT_EQ(game.application.getCurrentLanguageID(), id) << code;
    }
}

TEST(StartUp, EveryWindowIsClassifiedAndGetsTheSameFrame) {
    // The phone sizes match exactly, whichever way they are turned: 750 by 1334 is one, 750 by
    // 1335 is not and counts as a large upright window. A square window counts as lying on its
    // side.
    const struct {
        Size window, kind;
        bool isIphone6;
    } cases[]{
        {{750, 1334}, {320, 480}, true},   {{2208, 1242}, {480, 320}, true}, {{1136, 640}, {480, 320}, false},
        {{750, 1335}, {768, 1024}, false}, {{600, 600}, {1024, 768}, false},
    };
    for (const auto& device : cases) {
        SCOPED_TRACE(PrintToString(device.window));
        Game game(1, [&](Game&) { director().setView({"", device.window}); });
        EXPECT_EQ((Size{globals.GlobalSizeX, globals.GlobalSizeY}), device.window);
        EXPECT_EQ(globals.My_ScreenSize, device.kind);
        EXPECT_EQ(deviceProfile.isIphone6, device.isIphone6);
        // True for every window in the table, so this flag does not tell them apart.
        EXPECT_TRUE(deviceProfile.isIphone5);
        EXPECT_EQ(director().winSize(), (Size{1024, 768}));
    }
}

TEST(Background, TimeStandsStillUntilTheGameIsBack) {
    Game game;
    game.wait(0.5s);
    game.application.didEnterBackground();
    game.wait(5s);
    game.application.willEnterForeground();
    // Half a second before the break and 0.4 after it make 0.9, just short of the title's sound at
    // one second. Had the five seconds away counted, it would have come at once.
    game.wait(0.4s);
    EXPECT_THAT(game.heard(), IsEmpty());
    game.wait(0.1s);
    EXPECT_THAT(game.heard(), ElementsAre("Title.m4a"));
}

TEST(Background, HoldsWhatIsSoundingUntilTheGameIsBackAndKeepsASilencedGameSilent) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        Game game;
        if (!soundOn) {
            game.tap(game.find("setting.png"));
            game.wait(1s);
            game.tap(game.find("soundon.png"));
        }
        // Stops here if the title is not heard, since the checks below would then have nothing to
        // hold. A silenced game gets this far too: its effects run on at volume zero.
        ASSERT_TRUE(game.waitUntil([&] { return Value(game.outside.sounding, Contains(Pair(_, "Title.m4a"))); }, 2s));
        const auto sounding = std::views::keys(game.outside.sounding);
        // A copy, because the view above reads the live list, which may change once the game is
        // paused.
        const std::set<EffectId> all(sounding.begin(), sounding.end());

        game.application.didEnterBackground();
        EXPECT_EQ(game.outside.paused, all);
        EXPECT_EQ(audio().effectsVolume(), 0);
        EXPECT_EQ(audio().musicVolume(), 0);

        game.application.willEnterForeground();
        EXPECT_THAT(game.outside.paused, IsEmpty());
        EXPECT_THAT(game.outside.sounding, Contains(Pair(_, "Title.m4a")));
        // Going away sets both volumes to zero in either case, so coming back must remember which
        // of the two it was.
        EXPECT_EQ(audio().effectsVolume(), soundOn ? 1 : 0);
        EXPECT_EQ(audio().musicVolume(), soundOn ? 1 : 0);
    }
}

}  // namespace
}  // namespace shopday
