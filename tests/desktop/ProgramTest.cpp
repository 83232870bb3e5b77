/*
 * Starts the built program from a shell and checks its exit status and the lines it prints, for
 * bad arguments, a missing display, help and version, missing devices and a small window. The
 * cases that need a screen run on a display made for them, steered by a script.
 */
#include "support/Matchers.h"
#include "support/Program.h"

namespace shopday {
namespace {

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
        // Exactly one line may come out, so a second message fails the test as well.
        EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("shopday: "), HasSubstr(complaint))));
    }
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
    // The && passes on the first failure, so the one status speaks for both commands.
    const auto [status, lines] = run(R"("$shopday" --version && "$shopday" --help)");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(lines, AllOf(Contains(MatchesRegex("shopday [0-9.]+")), Contains(HasSubstr("--data-dir"))));
}

TEST(Program, GoesOnWithoutASoundDeviceOrAWritableFolderAndOnlyWarns) {
    // Nothing can be created below /dev/null, as it is no folder. The two warnings must come in
    // this order and alone.
    const auto [status, lines] =
        runOnADisplay(R"(SDL_AUDIODRIVER=alsa AUDIODEV=absent "$shopday" --data-dir /dev/null/data)", "await settings");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(lines, ElementsAre(StartsWith("warning: no sound device"), StartsWith("warning: cannot write")));
}

TEST(Program, FindsItsAssetsFromAnywhereAndTakesClicksInASmallWindow) {
    // The window is half as wide and high as the default, so the click at 217, 285 means about
    // 434, 570 at full size. It is repeated until the button sounds, as the screen may not take
    // touches at first.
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
