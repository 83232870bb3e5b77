/*
 * Tests decoding on its own and then the real player and mixer, whose output SDL writes to a file
 * instead of a sound card. Sounds are built in memory or taken from the game's assets. The Mixer
 * fixture reads the growing output file, so each check first waits until enough samples have come
 * out.
 */
#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/backend/Backend.h"
#include "engine/backend/Decoder.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

template <class... Fields>
std::string bytesOf(Fields... fields) {
    // Each field adds as many bytes as its type has, in the machine's own byte order, so the types
    // of the arguments decide the layout.
    return (std::string(reinterpret_cast<const char*>(&fields), sizeof fields) + ...);
}

// A mono WAV file.
std::string wave(std::int32_t rate, const Samples& samples) {
    const auto size = static_cast<std::int32_t>(2 * samples.size());
    constexpr std::int16_t kPcm = 1, kMono = 1, kFrameBytes = 2, kBits = 16;
    // The 36 counts what follows the first size field besides the samples: 4 bytes for WAVE, 24
    // for the format chunk and 8 for the head of the data chunk.
    return "RIFF" + bytesOf(36 + size) + "WAVEfmt " + bytesOf(16, kPcm, kMono, rate, 2 * rate, kFrameBytes, kBits) +
           "data" + bytesOf(size) + std::string(reinterpret_cast<const char*>(samples.data()), size);
}

TEST(Decoder, ResamplesToTheMixersRateAndChannelsKeepingLengthAndPitch) {
    // One second at 8000 a second.
    Samples tone(8000);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        // A cosine starts at its peak, so no upward crossing falls on either end and 440 waves
        // give exactly 440 rises.
        tone[i] = static_cast<std::int16_t>(10000 * std::cos(toRadians(360) * 440 * i / tone.size()));
    }
    const TemporaryFolder folder;
    folder.write("tone.wav", wave(8000, tone));

    const Samples decoded = decodeSound(folder.path() / "tone.wav");
    EXPECT_NEAR(decoded.size(), kSampleRate * kChannels, 10);
    int rises = 0;
    for (std::size_t i = kChannels; i < decoded.size(); i += kChannels) {
        // A mono source must come out the same on both channels, whose samples alternate.
        ASSERT_EQ(decoded[i], decoded[i + 1]);
        rises += decoded[i - kChannels] < 0 && decoded[i] >= 0;
    }
    EXPECT_EQ(rises, 440);
}

TEST(Decoder, CutsThePaddingFromTheLastBlockOfAac) {
    constexpr std::size_t kBlock = 1024 * kChannels;
    // AAC decodes in blocks of 1024 samples per channel, so a length that is a whole number of
    // blocks would mean the padding is still there.
    EXPECT_NE(decodeSound(SHOPDAY_ASSETS "/Title.m4a").size() % kBlock, 0);
}

TEST(Decoder, RefusesAStreamWhoseChannelsChangeMidway) {
    const auto silentMp3 = [](char mode) {
        std::string frames;
        // The mode may be 0, so it is added as a single char; inside the literal it would end the
        // string.
        for (int i = 0; i < 20; ++i) frames += std::string("\xff\xfb\x90") + mode + std::string(413, 0);
        return frames;
    };
    constexpr char kStereo = 0, kMono = '\xc0';
    const TemporaryFolder folder;
    folder.write("steady.mp3", silentMp3(kStereo));
    folder.write("changing.mp3", silentMp3(kStereo) + silentMp3(kMono));
    // Shows that these made-up frames decode at all, so that the refusal below comes from the
    // change of channels.
    EXPECT_THAT(decodeSound(folder.path() / "steady.mp3"), Not(IsEmpty()));
    EXPECT_THAT(decodeSound(folder.path() / "changing.mp3"), IsEmpty());
}

// The real player and mixer, on SDL's driver that writes to a file what a sound card would get.
struct Mixer : Test {
    Mixer() {
        configureLog(LogLevel::Warning, [this](LogLevel, const std::string& line) { complaints.push_back(line); });
        // SDL reads these variables when the device is opened, so they must be set first. That is
        // also why the player is an optional that gets its value here.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "out.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        player.emplace(openAudioDevice());
        folder.write("level.wav", wave(kSampleRate, Samples(1000, 8000)));
    }
    // The log holds a function that writes to complaints, so it is replaced before the members go.
    ~Mixer() override { configureLog(LogLevel::Warning); }

    // The next `count` samples to come out, from now on.
    Samples listen(std::size_t count) {
        const auto path = folder.path() / "out.raw";
        // Rounded down to a whole frame of two 2-byte samples, or the channels would swap: 10007
        // becomes 10004.
        const std::size_t start = std::filesystem::file_size(path) / 4 * 4;
        while (std::filesystem::file_size(path) < start + 2 * count) std::this_thread::sleep_for(1ms);
        Samples samples(count);
        std::memcpy(samples.data(), readFile(path).value().data() + start, 2 * count);
        return samples;
    }
    // What comes out once the buffers in between have run through.
    Samples steadyOutput() {
        listen(10000);
        return listen(10000);
    }

    const TemporaryFolder folder;
    Files files{{folder.path(), SHOPDAY_ASSETS}, folder.path()};
    std::vector<std::string> complaints;
    std::optional<AudioPlayer> player;
};

TEST_F(Mixer, PlaysASoundOnceJustAsItDecodes) {
    const Samples sound = decodeSound(SHOPDAY_ASSETS "/button.m4a");
    audio().preload("button.m4a");
    audio().playEffect("button.m4a");
    // Lets the sound run out, so that anything heard afterwards would be a repeat.
    listen(sound.size());
    EXPECT_THAT(steadyOutput(), Each(0));

    const std::string_view bytes(reinterpret_cast<const char*>(sound.data()), 2 * sound.size());
    EXPECT_TRUE(readFile(folder.path() / "out.raw")->find(bytes) != std::string::npos);
    // A silent sound would be found in any silence, so this one must be loud enough to prove
    // something.
    EXPECT_GT(std::ranges::max(sound), 1000);
}

TEST_F(Mixer, LoopsWithoutAGapAndObeysVolumePauseAndStop) {
    // Taken from the decoder rather than assumed to be 8000.
    const std::int16_t level = decodeSound(folder.path() / "level.wav").at(0);
    const EffectId first = audio().loopEffect("level.wav");
    audio().setEffectsVolume(10);
    EXPECT_EQ(audio().effectsVolume(), 1);
    // The file lasts 1000 frames and 5000 are heard, so the loop wraps several times and a gap
    // would show as another value.
    EXPECT_THAT(steadyOutput(), Each(level));
    audio().setEffectsVolume(-1);
    EXPECT_THAT(steadyOutput(), Each(0));
    audio().setEffectsVolume(0.5f);
    audio().pauseAllEffects();
    EXPECT_THAT(steadyOutput(), Each(0));
    audio().resumeAllEffects();
    EXPECT_THAT(steadyOutput(), Each(level / 2));

    // The second takes over the voice of the first.
    audio().stopEffect(first);
    audio().loopEffect("level.wav");
    audio().stopEffect(first);
    EXPECT_THAT(steadyOutput(), Each(level / 2));
    // Unloading also stops a loop that is still playing the file.
    audio().unload("level.wav");
    EXPECT_THAT(steadyOutput(), Each(0));
}

TEST_F(Mixer, ABadSoundGivesOneErrorThatNamesIt) {
    folder.write("empty.m4a", "");
    folder.write("text.mp3", "no sound at all");
    folder.write("short.m4a", readFile(SHOPDAY_ASSETS "/Title.m4a")->substr(0, 200));
    for (const char* file : {"missing.m4a", "empty.m4a", "text.mp3", "short.m4a"}) {
        audio().preload(file);
        audio().playEffect(file);
        audio().loopEffect(file);
        // Three calls but one complaint: a sound that failed once isn't reported again.
        EXPECT_THAT(std::exchange(complaints, {}), ElementsAre(HasSubstr(file)));
    }
}

}  // namespace
}  // namespace shopday

// SDL starts D-Bus with any of its parts, and D-Bus never frees one buffer.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
