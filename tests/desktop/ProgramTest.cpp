#include <sys/wait.h>

#include <sstream>

#include "support/Matchers.h"

namespace shopday {
namespace {

struct Outcome {
    int status;
    std::vector<std::string> lines;
};

// Runs a script in a folder of its own, with the program as $shopday and nothing of the user's session.
// Leaks are not looked for, because the display's drivers have their own.
Outcome run(const std::string& script, const std::string& wrapper = "") {
    const TemporaryFolder folder;
    folder.write("script", script);
    const int status = std::system(("cd '" + folder.path().string() + "' && env -i PATH=\"$PATH\" HOME=\"$PWD\" " +
                                    "ASAN_OPTIONS=detect_leaks=0 shopday='" SHOPDAY_PROGRAM "' timeout 120 " + wrapper +
                                    " bash script >output 2>&1")
                                       .c_str());
    Outcome outcome{WEXITSTATUS(status)};
    std::istringstream output(readFile(folder.path() / "output").value());
    for (std::string line; std::getline(output, line);) outcome.lines.push_back(line);
    return outcome;
}

// Starts the game on a display of its own, does `play` and sends SIGTERM. `await TEXT` waits for TEXT in the log.
Outcome runOnADisplay(const std::string& command, const std::string& play) {
    return run(R"(
        await() { until grep -qs "$1" log; do kill -0 $game || exit 99; sleep 0.05; done; }
        )" + command +
                   R"( 2>log &
        game=$!
        )" + play + R"(
        kill $game; wait $game; status=$?
        cat log; exit $status)",
               "xvfb-run -a -s '-screen 0 1024x768x24'");
}

TEST(Program, FailsWithOneClearLine) {
    const std::map<std::string, std::string> complaints{
        {R"("$shopday" --sideways)", "--sideways"},
        {R"("$shopday" --window big)", "big"},
        {R"("$shopday" --assets nowhere)", "no asset folder at nowhere"},
        {R"("$shopday")", "no display"},
        {R"(DISPLAY=:31999 "$shopday")", "no display"},
    };
    for (const auto& [command, complaint] : complaints) {
        const auto [status, lines] = run(command);
        EXPECT_EQ(status, 1) << command;
        EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("shopday: "), HasSubstr(complaint))));
    }
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
    const auto [status, lines] = run(R"("$shopday" --version && "$shopday" --help)");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(lines, AllOf(Contains(MatchesRegex("shopday [0-9.]+")), Contains(HasSubstr("--data-dir"))));
}

TEST(Program, GoesOnWithoutASoundDeviceOrAWritableFolderAndOnlyWarns) {
    const auto [status, lines] =
        runOnADisplay(R"(SDL_AUDIODRIVER=alsa AUDIODEV=absent "$shopday" --data-dir /dev/null/data)", "await settings");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(lines, ElementsAre(StartsWith("warning: no sound device"), StartsWith("warning: cannot write")));
}

TEST(Program, FindsItsAssetsFromAnywhereAndTakesClicksInASmallWindow) {
    const auto [status, lines] = runOnADisplay(R"(SDL_AUDIODRIVER=dummy "$shopday" --verbose --window 512x384)", R"(
        await 'sound Title.m4a'
        window=$(xdotool search --sync --name 'Shop Day')
        until grep -q 'sound button.m4a' log; do xdotool mousemove --window $window 217 285 click 1; sleep 0.2; done
        await 'picture Level_board.png'
        ls .local/share/shopday)");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(lines, IsSupersetOf({"picture bg.png", "settings.json"}));
    EXPECT_THAT(lines, Each(Not(AnyOf(StartsWith("warning"), StartsWith("error")))));
}

}  // namespace
}  // namespace shopday
