/*
 * Plays the finished program on a display of its own through a shell script that moves a mouse,
 * then judges it by what the run leaves in a temporary folder. The script waits on the log, goes
 * from the title by way of the boards to Recycling and drags the pieces into their bins. The exit
 * status and the log tell whether that went well. The recorded sound is searched for a stretch of
 * the title music, and two copies of the display's memory are compared with screenshots of a Game
 * that is brought to the same screens inside the test.
 */
#include <algorithm>

#include "engine/backend/Decoder.h"
#include "support/Matchers.h"
#include "support/Program.h"
#include "support/WholeDay.h"

namespace shopday {
namespace {

// Each step waits for the program's own word that it has taken the one before. Here y runs downwards.
constexpr auto kRecycling = R"script(
    count() { grep -c -e "$1" log; }
    # Every screen logs where a finger was lifted, unless that was on a button.
    stroke() {
        local lifted=$(count '--->')
        xdotool mousemove $1 $2 mousedown 1 mousemove ${3:-$1} ${4:-$2} mouseup 1
        poll '(( $(count "--->") > lifted ))'
    }
    # A frame is drawn between one touch and the next.
    photograph() { stroke 512 20; stroke 512 20; cp Xvfb_screen0 $1; }

    await 'sound Title.m4a'
    enough=$(( $(stat -c %s sound) + 3 * 44100 * 4 ))
    poll '(( $(stat -c %s sound) > enough ))'
    # Play comes alive together with the rest of the screen.
    poll 'xdotool mousemove 512 20 click 1; grep -q -e "--->" log'
    xdotool mousemove 435 570 click 1
    await 'picture Level_board.png'
    photograph boards
    stroke 850 384
    await 'sound Recycling.m4a'
    stroke 512 20

    # The waste is laid out by chance, so this feels along the floor; the log tells which piece it has touched.
    # One layout puts two pieces on one spot: a touch there takes the top one, so each row is felt twice.
    bins=('255 294' '823 337' '488 294')
    for y in 632 696 632 696; do
        for x in 64 211 351 486 558 700 817 950; do
            (( $(count 'sound Burp.m4a') < 9 )) || break
            touched=$(count 'sound button.m4a')
            stroke $x $y
            (( $(count 'sound button.m4a') > touched )) || continue
            poll 'tac log | sed "/--->/q" | grep -q ITEM_ID'
            piece=$(sed -n 's/^ITEM_ID=//p' log | tail -n 1)
            stroke $x $y ${bins[(piece - 1) / 3]}
        done
    done
    poll '(( $(count "sound Star.m4a") == 3 ))'
    cp Xvfb_screen0 panel
    xdotool key Escape
    await 'Tested OK')script";

// The display's memory ends with its pixels, as blue, green, red and a spare byte.
double likeness(const std::string& display, const Image& expected) {
    // Counting back from the end skips whatever comes before the pixels. The display has to hold
    // at least four bytes for each expected pixel.
    const char* bytes = display.data() + display.size() - 4 * expected.pixels.size();
    int alike = 0;
    for (const Color pixel : expected.pixels) {
        // A char may be signed: without the cast, a channel of 200 could arrive as -56.
        const auto channel = [bytes](int index) { return static_cast<std::uint8_t>(bytes[index]); };
        // A match adds 1 and a mismatch 0, so the sum divided by the number of pixels is a share
        // from 0 to 1.
        alike += Value(Color{channel(2), channel(1), channel(0)}, LooksLike(pixel));
        bytes += 4;
    }
    return static_cast<double>(alike) / static_cast<double>(expected.pixels.size());
}

// The loudest hundredth of a second of a sound, as a sound card gets it.
std::string peakOf(const std::string& sound) {
    constexpr int kLength = kChannels * kSampleRate / 100;
    const Samples samples = decodeSound(SHOPDAY_ASSETS "/" + sound);
    // The search finds the highest single value and stops kLength short of the end, so that a full
    // stretch can be read from there on. The sound must be longer than that stretch.
    const auto peak = std::max_element(samples.begin(), samples.end() - kLength);
    return {reinterpret_cast<const char*>(&*peak), kLength * sizeof(*peak)};
}

TEST(RealProgram, IsClickedThroughAnActivityWithPictureAndSoundAndEndsCleanly) {
    const TemporaryFolder folder;
    const auto [status, lines] =
        runOnADisplay(R"(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound "$shopday" --verbose)", kRecycling, folder);
    ASSERT_EQ(status, 0) << [&lines] {
        std::string tail;  // where it stopped, and why
        // A log of 12 lines is shown whole, because the minimum keeps the start from falling
        // before begin().
        for (auto line = lines.end() - std::min<std::ptrdiff_t>(40, std::ssize(lines)); line != lines.end(); ++line)
            tail += *line + '\n';
        return tail;
    }();
    // Nine is also where the script stops feeling along the floor. It sends pieces 1 to 3 to the
    // first bin, 4 to 6 to the second and 7 to 9 to the third, by (piece - 1) / 3.
    EXPECT_THAT(lines, Contains("sound Burp.m4a").Times(9));
    EXPECT_THAT(lines, Each(Not(AnyOf(StartsWith("warning"), StartsWith("error"), "sound Spit.m4a"))));

    const auto made = [&](const char* file) { return readFile(folder.path() / file).value(); };
    EXPECT_NE(made("sound").find(peakOf("Title.m4a")), std::string::npos) << "the title was not heard";

    // The display must show what the game draws without one, but for the sparks around the panel.
    Game game;
    game.open(Screen::Levels);
    EXPECT_GT(likeness(made("boards"), Game::screenshot()), 0.99);
    game.open(Screen::Recycling);
    finishActivity(game);
    game.wait(3.1s);
    EXPECT_GT(likeness(made("panel"), Game::screenshot()), 0.7);
}

}  // namespace
}  // namespace shopday
