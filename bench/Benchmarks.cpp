// The speed of the game against what it is to reach, and against plain SDL showing the same pictures ("bare").
// Needs a display; ./check bench gives it one.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <sstream>
#include <string>

#include "Days.h"
#include "Figures.h"
#include "Scenes.h"
#include "engine/backend/Backend.h"
#include "support/ShoppingPlayer.h"
#include "support/WholeDay.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace bench {
namespace {

using namespace shopday;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1000.0 / 60;  // ms
constexpr int kDays = 101;
// The middle day, 51 of 101. Day 1 is the whole day that the peak is taken from, and 100 further
// days follow it.
constexpr int kHalfway = (kDays + 1) / 2;

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class F>
double millisecondsOf(F&& work) {
    const auto start = Clock::now();
    work();
    return millisecondsSince(start);
}

// Runs a program to its end, and returns what it printed.
// `settings` go into its environment, and it may write to the descriptor `keepOpen` too.
std::string run(std::vector<std::string> command, std::vector<std::string> settings = {}, int keepOpen = -1) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    // The settings go before the inherited variables, so that a lookup that stops at the first
    // match, as getenv commonly does, finds them.
    std::vector<std::string> environment(settings);
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    // posix_spawn wants arrays of char* that end in a null. The pointers lead into the strings
    // themselves, so these must stay alive and unchanged until the child has been started.
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (auto& string : strings) list.push_back(string.data());
        list.push_back(nullptr);
        return list;
    };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Duplicating a descriptor onto itself keeps its number, so a number passed in the settings is
    // right in the child too.
    if (keepOpen >= 0) posix_spawn_file_actions_adddup2(&actions, keepOpen, keepOpen);
    pid_t child = 0;
    auto argv = pointers(command);
    auto envp = pointers(environment);
    // There is no search of PATH here, so the command must begin with a path. The result is an
    // error number, and 0 means success.
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own writing end, or the reading below would never come to an
    // end of file.
    close(out[1]);
    if (failed) throw std::runtime_error("cannot start " + command[0]);
    std::string printed;
    char buffer[4096];
    // Reads everything before waiting. The other way round, a child that prints more than the pipe
    // holds would block, and both would wait for ever.
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, got);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal counts as failed, just like one that returns something other than
    // 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command[0] + " failed");
    return printed;
}

// From the start of the program to its first picture on the screen, in seconds.
double launchOnce(const std::vector<std::string>& command) {
    int clock[2];
    if (pipe(clock) != 0) throw std::runtime_error("no pipe");
    // Taken from the steady clock as seconds since its epoch, so that it can be subtracted from
    // the time that comes back through the pipe.
    const auto start = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    const std::string fd = std::to_string(clock[1]);
    try {
        run(command, {"LD_PRELOAD=" FIRST_PICTURE, "FIRST_PICTURE_FD=" + fd, "SDL_AUDIODRIVER=dummy"}, clock[1]);
    } catch (const std::runtime_error&) {
        // launch tries again after this, so both ends are closed to keep failed tries from piling
        // up descriptors.
        close(clock[0]);
        close(clock[1]);
        throw;
    }
    // With this end closed, a program that never wrote a time gives an end of file below instead
    // of a wait without end.
    close(clock[1]);
    // Zeroed, and read one byte short of its size, so that the text is terminated for stoll.
    char buffer[64] = {};
    const ssize_t got = read(clock[0], buffer, sizeof buffer - 1);
    close(clock[0]);
    if (got <= 0) throw std::runtime_error(command[0] + " showed no picture");
    // The time arrives in nanoseconds: 5300000000 is 5.3 s, and with a start at 5.0 s the launch
    // took 0.3 s.
    return std::stoll(buffer) / 1e9 - start;
}

double launch(const std::vector<std::string>& command) {
    // Each try takes its own start time, so a failed one adds nothing to the result.
    return withRetries([&] { return launchOnce(command); });
}

// The pictures of the home screen's first frame.
std::vector<std::string> firstPictures() {
    Game game(1, {}, makeOffscreenGraphics({1024, 768}));
    director().draw();
    std::vector<std::string> paths;
    for (const BarePicture& picture : bareSceneOf(director().lastFrame()).pictures) {
        // A picture without a path has no file that the bare program could open.
        if (!picture.path.empty()) paths.push_back(picture.path);
    }
    return paths;
}

void LaunchToFirstPicture(benchmark::State& state) {
    const TemporaryFolder data;
    std::vector<std::string> bare{BARE_PROGRAM};
    for (const std::string& path : firstPictures()) bare.push_back(path);
    const std::vector<std::string> game{SHOPDAY_PROGRAM, "--window", "1024x768", "--data-dir", data.path()};
    std::vector<double> games;
    std::vector<double> bares;
    for (auto _ : state) {
        // The two programs take turns, so a slow spell of the machine tends to touch both lists.
        bares.push_back(launch(bare));
        games.push_back(launch(game));
        state.SetIterationTime(games.back());
    }
    // Medians keep one unlucky launch from deciding the ratio. 0.6 s against 0.5 s gives 1.2,
    // which passes.
    const double ratio = median(games) / median(bares);
    state.counters["bare_s"] = median(bares);
    note({"launch to first picture", median(games), median(bares), "s", "<= 1.4x bare", ratio <= 1.4,
          std::to_string(bare.size() - 1) + " pictures"});
}

// A frame drawn by the game, and the same triangles drawn by plain SDL in a window of its own, turn about.
void FrameOf(benchmark::State& state, const char* name, void (*goThere)(Game&)) {
    WindowedGame game;
    goThere(*game);
    // Drawn once before the timing, both to fill lastFrame for the bare scene and to keep the cost
    // of a first drawing out of the figures. The bare window gets its own first drawing below.
    director().draw();
    auto window = withRetries([] { return std::make_unique<BareWindow>(1024, 768); });
    BareWindow& bare = *window;
    const BareScene scene = bareSceneOf(director().lastFrame());
    if (!bare.load(scene)) throw std::runtime_error("bare cannot read the pictures");
    bare.draw();
    std::vector<double> games;
    std::vector<double> bares;
    for (auto _ : state) {
        games.push_back(millisecondsOf([] { director().draw(); }));
        bares.push_back(millisecondsOf([&] { bare.draw(); }));
        state.SetIterationTime(games.back() / 1000);
    }
    const double ratio = median(games) / median(bares);
    state.counters["bare_ms"] = median(bares);
    note({std::string("a frame of ") + name, median(games), median(bares), "ms", "<= 1.25x bare", ratio <= 1.25,
          std::to_string(scene.batches.size()) + " batches"});
}

void goToAisleDriving(Game& game) {
    goToAisle(game);
    shopper::pushKnob(game, {40, 0});
}

void goTo(Game& game, Screen screen) {
    game.open(screen);
    game.wait(3s);
}

// One tick without drawing. The finger stays on the joystick in the aisle, so that the trolley drives on.
void TickOf(benchmark::State& state, const char* name, const std::function<void(Game&)>& goThere) {
    Game game;
    goThere(game);
    std::vector<double> ticks;
    for (auto _ : state) {
        // Milliseconds become microseconds here, and the next line turns these into the seconds
        // that the library expects.
        ticks.push_back(millisecondsOf([&] { game.tick(); }) * 1000);
        state.SetIterationTime(ticks.back() / 1e6);
    }
    // A mean lets rare slow ticks count where a median would drop them: 599 ticks of 10 us and one
    // of 6000 us give about 20 us, while their median is 10.
    const double tick = std::accumulate(ticks.begin(), ticks.end(), 0.0) / static_cast<double>(ticks.size());
    note({std::string("a tick, ") + name + " (mean)", tick, -1, "us", "<= 50 us", tick <= 50,
          "slowest " + std::to_string(static_cast<int>(*std::ranges::max_element(ticks))) + " us"});
}

// From the touch that asks for the screen to its first frame on the display: first in a fresh game, then again.
void OpenScreen(benchmark::State& state, const char* name, Screen screen) {
    std::vector<double> firsts;
    std::vector<double> agains;
    for (auto _ : state) {
        // A new game for each pass, so that the first opening is a first one every time.
        WindowedGame game;
        // A fresh game already stands on the home screen, so it has to leave before home can be
        // opened. That is also why home gets no figure for a first time.
        if (screen == Screen::Home) game->open(Screen::Levels);
        // The same three steps serve both measurements: ask for the screen, let one tick act on
        // it, and draw the result.
        const auto open = [&] {
            showScreen(screen);
            game->tick();
            director().draw();
        };
        firsts.push_back(millisecondsOf(open));
        // Goes to another screen first, because opening the current one again would not measure a
        // change of screens.
        game->open(screen == Screen::Home ? Screen::Levels : Screen::Home);
        game->wait(1s);
        agains.push_back(millisecondsOf(open));
        state.SetIterationTime(firsts.back() / 1000);
    }
    state.counters["again_ms"] = median(agains);
    if (screen != Screen::Home) {
        note({std::string("opening ") + name + ", first time", median(firsts), -1, "ms", "<= 200 ms",
              median(firsts) <= 200});
    }
    note({std::string("opening ") + name + ", again", median(agains), -1, "ms", "<= one frame (16.7 ms)",
          median(agains) <= kFrame});
}

// Plays whole days in a process of its own, and shows the pictures of the day with plain SDL in another.
void WholeDays(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        // Starts this very program again with --days, which main answers by playing the days
        // instead of measuring. The days thus have their memory to themselves, apart from what the
        // other benchmarks used.
        std::istringstream printed(run({"/proc/self/exe", "--days", std::to_string(kDays)}, {"SDL_AUDIODRIVER=dummy"}));
        state.SetIterationTime(millisecondsSince(start) / 1000);

        std::vector<std::string> bare{BARE_PROGRAM};
        int frames = 0, loading = 0, slow = 0, slowWithoutLoad = 0, openings = 0, openingsThatLoad = 0;
        double worst = 0;
        std::map<int, std::array<long, 3>> memory;  // by day: peak, resident, heap in use, in KiB
        std::string errors;
        long settled = 0;  // the most heap in use over the first half of the days, in KiB
        for (std::string line; std::getline(printed, line);) {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            // Cuts off the word and its space, 8 characters, and keeps the rest whole, so a path
            // may contain spaces.
            if (kind == "picture") bare.push_back(line.substr(8));
            if (kind == "frames")
                words >> frames >> loading >> slow >> worst >> slowWithoutLoad >> openings >> openingsThatLoad;
            if (kind == "memory") {
                int day = 0;
                words >> day;
                words >> memory[day][0] >> memory[day][1] >> memory[day][2];
            }
            if (kind == "errors") errors = line;
            if (kind == "settled") words >> settled;
        }
        // The bare program prints its peak in KiB, and dividing by 1024 gives MiB.
        const double bareMiB = std::stod(run(bare)) / 1024;
        const auto mib = [&](int day, int which) { return static_cast<double>(memory[day][which]) / 1024; };

        note({"frames in play that a load pushes past 16 ms", static_cast<double>(slow), -1, "", "none", slow == 0,
              std::to_string(loading) + " of " + std::to_string(frames) + " frames load (slowest " + oneDecimal(worst) +
                  " ms); " + std::to_string(slowWithoutLoad) + " past 16 ms without a load; " +
                  std::to_string(openingsThatLoad) + " of " + std::to_string(openings) +
                  " screen openings load, timed above as openings"});
        note({"peak memory over a whole day", mib(1, 0), bareMiB, "MiB", "<= bare + 100 MiB",
              mib(1, 0) <= bareMiB + 100, std::to_string(bare.size() - 1) + " pictures; " + errors});
        // Over the second half of the days, the heap is to stay within what it reached in the first.
        const double growth = mib(kDays, 2) - static_cast<double>(settled) / 1024;
        // The limit is 64 KiB. If the first half settled at 20480 KiB and the last day ends at
        // 20500, the growth is about 0.02 MiB and passes.
        note({"heap growth over 100 further days", growth, -1, "MiB", "none (< 0.0625 MiB)", growth < 0.0625,
              "heap in use " + oneDecimal(mib(1, 2)) + ", " + oneDecimal(mib(2, 2)) + ", " +
                  oneDecimal(mib(kHalfway, 2)) + ", " + oneDecimal(mib(kDays, 2)) + " MiB on days 1, 2, " +
                  std::to_string(kHalfway) + ", " + std::to_string(kDays) + "; resident " + oneDecimal(mib(2, 1)) +
                  " -> " + oneDecimal(mib(kDays, 1)) + " MiB"});
    }
}

void registerAll() {
    const auto manual = [](benchmark::internal::Benchmark* benchmark, int iterations,
                           benchmark::TimeUnit unit = benchmark::kMillisecond) {
        // Manual time makes the library use what SetIterationTime reports, which leaves out the
        // bare program's share and the preparations. The fixed count stops it from choosing a
        // number of iterations itself.
        benchmark->UseManualTime()->Iterations(iterations)->Unit(unit);
    };
    // Seven launches, an odd number, so that the median is one of the measured times.
    manual(benchmark::RegisterBenchmark("launch to first picture", LaunchToFirstPicture), 7);
    manual(benchmark::RegisterBenchmark("frame/aisle", FrameOf, "the aisle", goToAisle), 300);
    manual(benchmark::RegisterBenchmark("frame/celebration", FrameOf, "the celebration", goToCelebration), 300);

    const std::vector<std::pair<const char*, std::function<void(Game&)>>> scenes{
        {"home", [](Game& game) { game.wait(3s); }},
        {"aisle, driving", goToAisleDriving},
        {"recycling", [](Game& game) { goTo(game, Screen::Recycling); }},
        {"fruit cutting", [](Game& game) { goTo(game, Screen::FruitCutting); }},
        {"cleaning", [](Game& game) { goTo(game, Screen::Cleaning); }},
        {"celebration", goToCelebration},
    };
    for (const auto& [name, goThere] : scenes) {
        manual(benchmark::RegisterBenchmark(("tick/" + std::string(name)).c_str(), TickOf, name, goThere), 600,
               benchmark::kMicrosecond);
    }

    const std::vector<std::pair<const char*, Screen>> screens{
        {"the boards", Screen::Levels},          {"shopping", Screen::Shopping}, {"recycling", Screen::Recycling},
        {"fruit cutting", Screen::FruitCutting}, {"cleaning", Screen::Cleaning}, {"home", Screen::Home}};
    for (const auto& [name, screen] : screens) {
        manual(benchmark::RegisterBenchmark(("open/" + std::string(name)).c_str(), OpenScreen, name, screen), 3);
    }
    // Once is enough, as a single pass already plays all kDays days.
    manual(benchmark::RegisterBenchmark("whole days", WholeDays), 1);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Comes before the library sees the arguments, because in this mode the process is the child
    // that WholeDays started, and its output is read line by line there.
    if (argc == 3 && std::strcmp(argv[1], "--days") == 0) return bench::playDays(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    bench::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printFigures();
    // A missed figure becomes a failing exit status, so a calling script notices it without
    // reading the table.
    return bench::allFiguresPass() ? 0 : 1;
}
