/*
 * Goes through the real asset files by patterns of their names and checks what the game relies on.
 * Each kind is decoded or loaded and must yield something: a texture, audible samples, text with a
 * width, a filled dictionary or living particles. Pictures that take each other's place must agree
 * in size, and sounds that are played in a loop must join end to start without a gap or a click.
 */
#include <algorithm>
#include <regex>

#include "engine/backend/Decoder.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

std::vector<std::string> assetsLike(const std::string& pattern) {
    const std::regex wanted(pattern);
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(SHOPDAY_ASSETS)) {
        const std::string name = file.path().filename();
        // The pattern has to match the whole name, not a part of it.
        if (std::regex_match(name, wanted)) names.push_back(name);
    }
    // A pattern that finds nothing fails, since the loops over its result would otherwise pass
    // without a check.
    EXPECT_THAT(names, Not(IsEmpty())) << pattern;
    return names;
}

Samples samplesOf(const std::string& name) { return decodeSound(files().find(name).value()); }

TEST(Assets, EveryFileDecodesToSomethingThatCanBeSeenOrHeard) {
    Stage stage;
    Scene* scene = stage.show();
    for (const std::string& name : assetsLike(R"(.*\.png)")) EXPECT_TRUE(textures().load(name)) << name;
    for (const std::string& name : assetsLike(R"(.*\.(m4a|mp3))")) {
        const Samples samples = samplesOf(name);
        EXPECT_TRUE(std::ranges::any_of(samples, [](int sample) { return sample > 1000; })) << name;
        // A tap is answered at once: no sound starts after more than 50 ms below -50 dBFS.
        const auto start = std::ranges::find_if(samples, [](int sample) { return std::abs(sample) > 100; });
        // The distance counts the values of both channels, hence the factor. The limit of 100 in
        // the search is about -50 dB below a full scale of 32,768.
        EXPECT_LE(start - samples.begin(), kChannels * kSampleRate / 20) << name;
    }
    for (const std::string& name : assetsLike(R"(.*\.ttf)")) {
        EXPECT_GT(Label::create("0123456789", name, 20)->size().width, 50) << name;
    }
    for (const std::string& name : assetsLike(R"(.*\.plist)")) {
        if (name == "MultiLanguage.plist") {
            EXPECT_THAT(loadDictionary(name), Optional(Not(IsEmpty())));
        } else {
            // The system has to be in the running scene before the wait, so that passing time
            // reaches it and it can emit.
            ParticleSystem* system = ParticleSystem::create(name);
            scene->addChild(system);
            EXPECT_TRUE(stage.waitUntil([&] { return system->particleCount() > 0; }, 0.5s)) << name;
        }
    }
    EXPECT_THAT(stage.outside.errors, IsEmpty());
}

TEST(Assets, PicturesThatReplaceOneAnotherShareASize) {
    std::vector<std::string> families{
        "sound(on|of)",    "Wave_.",        "First_DustBin_.", "Second_DustBin_.",
        "Third_DustBin_.", ".*_(Full|Cut)", "bomb_anim_.*",    "trolly_.",
    };
    for (const std::string customer : {"char1", "char2", "char3", "char4"}) {
        for (const char* part : {"_lips_.*", "_eyebrow_.*", "_eye_?ani_.*"}) families.push_back(customer + part);
    }
    Stage stage;
    for (const std::string& family : families) {
        const auto names = assetsLike(family + R"(\.png)");
        for (const std::string& name : names) {
            // Comparing with the first name is enough, in whatever order the folder lists them.
            EXPECT_EQ(textures().load(name)->size(), textures().load(names.front())->size()) << name;
        }
    }
}

// The root mean square of `count` values of the left channel, from frame `first` on, going round the loop.
double loudness(const Samples& loop, std::size_t first, std::size_t count) {
    double sum = 0;
    // The remainder leads past the end back to the start, and multiplying by kChannels first keeps
    // to the left channel.
    for (std::size_t i = first; i < first + count; ++i) sum += std::pow(loop[i * kChannels % loop.size()], 2);
    return std::sqrt(sum / static_cast<double>(count));
}

// A seam is a gap or a click, so the joint is to be no quieter and no steeper than the loop is elsewhere.
TEST(Assets, LoopsHaveNoSeam) {
    constexpr std::size_t kMoment = kSampleRate / 200;
    Stage stage;
    for (const char* name :
         {"cart.mp3", "Swoosh.m4a", "vaccume cleaner idel.m4a", "Roller.m4a", "Sponge.m4a", "sweeping.m4a"}) {
        SCOPED_TRACE(name);
        const Samples loop = samplesOf(name);
        const std::size_t frames = loop.size() / kChannels;
        // Leaves at least 30 moments for the search below, and keeps its unsigned subtraction from
        // wrapping round.
        ASSERT_GT(frames, 50 * kMoment);

        double quietest = std::numeric_limits<double>::max();
        // A moment is 5 ms. The first and last ten are left out, so that a gap at the joint cannot
        // lower the measure it is held against.
        for (std::size_t at = 10 * kMoment; at < frames - 10 * kMoment; at += kMoment) {
            quietest = std::min(quietest, loudness(loop, at, kMoment));
        }
        // Half the amplitude is about 6 dB less, which is as far as the ends may fall below the
        // quietest moment inside.
        EXPECT_GT(loudness(loop, 0, kMoment), quietest / 2);
        EXPECT_GT(loudness(loop, frames - kMoment, kMoment), quietest / 2);

        const auto stepAfter = [&](std::size_t frame) {
            // For the last frame the remainder gives frame 0 as its neighbour, so this is also the
            // step across the joint.
            return std::abs(loop[(frame + 1) % frames * kChannels] - loop[frame % frames * kChannels]);
        };
        int steepestNearby = 0;
        for (std::size_t i = 0; i < kMoment; ++i) {
            // Starts at frames - 2 because the step after the last frame is the joint itself; with
            // it included, the check below could not fail.
            steepestNearby = std::max({steepestNearby, stepAfter(i), stepAfter(frames - 2 - i)});
        }
        EXPECT_LE(stepAfter(frames - 1), steepestNearby);
    }
}

}  // namespace
}  // namespace shopday
