/*
 * Checks that loading the same skeleton data twice hands out one parsed object, and in which cases
 * it is parsed anew. Each test gets a fresh game whose folder holds the puppet files, and tells a
 * cached result from a new one by comparing pointers. The bookkeeping sits in the settings, so the
 * tests read or spoil the entries there between loads.
 */
#include "shell/Globals.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/Puppet.h"

namespace shopday {
namespace {

struct SkeletonCache : Test {
    SkeletonCache() { writePuppet(game); }

    static auto load(const std::string& atlas = "puppet.atlas") {
        return globals.skeletonDataCache.load("puppet.json", atlas);
    }
    // Records are keyed by the atlas name, so a copy under a new name counts as a separate entry.
    std::string copyOfAtlas(int number) const {
        std::string name = std::to_string(number) + ".atlas";
        std::filesystem::copy(game.folder.path() / "puppet.atlas", game.folder.path() / name);
        return name;
    }

    Game game;
};

TEST_F(SkeletonCache, ParsesOnceUntilStartUpClearsTheRecords) {
    EXPECT_EQ(load("nowhere.atlas"), nullptr);
    const auto first = load();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(load(), first);
    EXPECT_THAT(game.outside.log, Contains("puppet.atlas Created From Cache Animations ").Times(1));

    // The failed load used up no slot: the puppet got 1 and the index moved on to 2.
    const Settings& stored = settings();
    EXPECT_EQ(stored.getInt("SpineDataIndexNumber_puppet.atlas"), 1);
    EXPECT_EQ(stored.getInt("SpineIndex"), 2);
    EXPECT_EQ(stored.getText("1000"), "puppet.atlas");
    EXPECT_EQ(stored.getInt("SpineResetData"), 1001);

    clearSkeletonCacheRecords();
    EXPECT_THAT(load(), AllOf(NotNull(), Ne(first)));
}

TEST_F(SkeletonCache, ParsesAgainWhenTheStoredSlotIsWrong) {
    const auto other = load(copyOfAtlas(1));
    auto last = load();
    constexpr int kEmpty = 150;
    constexpr int kOthers = 1;
    // In turn: below the slots, beyond them, a slot nothing was put in, and slot 1, which the copy
    // took by loading first.
    for (const int slot : {-1, 200, kEmpty, kOthers}) {
        settings().setInt("SpineDataIndexNumber_puppet.atlas", slot);
        const auto again = load();
        EXPECT_THAT(again, AllOf(NotNull(), Ne(last), Ne(other))) << slot;
        EXPECT_EQ(load(), again) << slot;
        last = again;
    }
}

TEST_F(SkeletonCache, LoadsWithoutCachingWhenFull) {
    // One more atlas still fits at 199; the next gets its data but no slot, so each load parses it
    // again.
    settings().setInt("SpineIndex", 199);
    const auto kept = load();
    const std::string oneTooMany = copyOfAtlas(1);
    const auto unkept = load(oneTooMany);
    ASSERT_NE(unkept, nullptr);
    EXPECT_NE(load(oneTooMany), unkept);
    EXPECT_EQ(load(), kept);
    EXPECT_FALSE(settings().getBool("SpineDataFlag_" + oneTooMany));
}

}  // namespace
}  // namespace shopday
