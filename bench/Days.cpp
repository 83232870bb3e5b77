#include "Days.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "Scenes.h"
#include "support/WholeDay.h"

namespace bench {
namespace {

using namespace shopday;
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudget = 16;  // ms

long statusKibibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':')) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// Keeps what the Stage records from growing over the days, as it would not in the real program. A sound that is not
// looping is taken to have ended.
void forgetTheDay(Outside& outside, std::set<std::string>& pictures) {
    for (const std::string& line : outside.log) {
        if (line.starts_with("picture ")) pictures.insert(line.substr(8));
    }
    outside.log.clear();
    outside.heard.clear();
    outside.javaCalls.clear();
    outside.messageBoxes.clear();
    std::erase_if(outside.sounding, [&](const auto& sound) { return !outside.looping.contains(sound.first); });
}

void printMemory(int day) {
    std::printf("memory %d %ld %ld %zu\n", day, statusKibibytes("VmHWM"), statusKibibytes("VmRSS"),
                mallinfo2().uordblks / 1024);
}

}  // namespace

int playDays(int days) {
    WindowedGame game;
    std::set<std::string> pictures;
    Outside& outside = game->outside;
    forgetTheDay(outside, pictures);

    // Each frame as the player waits for it: input, tick and drawing. Frames that open a screen are told apart.
    int frames = 0;
    int loading = 0;
    int slow = 0;
    int slowWithoutLoad = 0;
    int openings = 0;
    int openingsThatLoad = 0;
    double worst = 0;
    auto last = Clock::now();
    const Scene* lastScene = director().runningScene();
    game->afterTick = [&] {
        director().draw();
        const auto now = Clock::now();
        const double took = std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
        const bool opened = std::exchange(lastScene, director().runningScene()) != director().runningScene();
        const bool loaded =
            std::ranges::any_of(outside.log, [](const auto& line) { return line.starts_with("picture "); });
        forgetTheDay(outside, pictures);
        ++frames;
        if (opened) {
            ++openings;
            if (loaded) ++openingsThatLoad;
            return;
        }
        if (!loaded) {
            if (took > kFrameBudget) ++slowWithoutLoad;
            return;
        }
        ++loading;
        worst = std::max(worst, took);
        if (took > kFrameBudget) ++slow;
    };
    playWholeDay(*game);
    // Afterwards one frame a second is drawn, which keeps a hundred days short and still shows what drawing keeps.
    game->afterTick = [&, frame = 0]() mutable {
        if (++frame % 60 == 0) director().draw();
    };
    std::printf("frames %d %d %d %.3f %d %d %d\n", frames, loading, slow, worst, slowWithoutLoad, openings,
                openingsThatLoad);
    printMemory(1);

    // Memory that settles in the first half of the days and stays there has not grown.
    std::size_t settled = 0;
    for (int day = 2; day <= days; ++day) {
        const auto start = Clock::now();
        playWholeDay(*game);
        forgetTheDay(outside, pictures);
        const std::size_t heap = mallinfo2().uordblks;
        if (day <= (days + 1) / 2) settled = std::max(settled, heap);
        if (std::getenv("SHOPDAY_BENCH_EACH_DAY")) {
            std::fprintf(stderr, "day %d %.1f s, heap %zu KiB\n", day,
                         std::chrono::duration<double>(Clock::now() - start).count(), heap / 1024);
        }
        if (day == 2 || day == (days + 1) / 2 || day == days) printMemory(day);
    }
    std::printf("settled %zu\n", settled / 1024);
    for (const std::string& picture : pictures) {
        if (const auto path = files().find(picture)) std::printf("picture %s\n", path->c_str());
    }
    std::printf("errors %zu warnings %zu\n", outside.errors.size(), outside.warnings.size());
    return 0;
}

}  // namespace bench
