/*
 * Turns the command line into Options. The folders get their defaults first, and parsing then
 * overwrites whatever the user names, with --window going through readSize for its own checks.
 * Only after that is the asset folder checked, so the default and a given folder are held to the
 * same rule. Wrong input leaves as a std::runtime_error, which CLI11's own parse errors also
 * derive from.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 16384;

std::optional<int> sideOf(std::string_view text) {
    int side = 0;
    // The whole text has to be digits, so "768px" fails. Empty text and a number too large for an
    // int both leave side at 0, which the range check turns away.
    const bool whole = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return whole && side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

void readSize(const std::string& text, Options& options) {
    const std::size_t cross = text.find('x');
    const auto width = sideOf(text.substr(0, cross));
    // Without an 'x' there is no height, so "800" is refused. In "800x600x2" the height text is
    // "600x2", which is not a whole number and is refused too.
    const auto height = cross == std::string::npos ? std::nullopt : sideOf(text.substr(cross + 1));
    if (!width || !height) {
        throw std::runtime_error("--window wants a size such as 1024x768, each side from " +
                                 std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide) + ", not \"" +
                                 text + '"');
    }
    // Both sides are known to be good by now, so a bad size never leaves options half changed.
    options.width = *width;
    options.height = *height;
}

fs::path userDataFolder() {
    // A relative or empty XDG_DATA_HOME is passed over in favour of the folder under HOME, and
    // without HOME the current folder serves as the base.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    // Found through the running executable, so the default does not depend on the folder the
    // program is started from.
    Options options{.assetFolder = fs::read_symlink("/proc/self/exe").parent_path() / "assets",
                    .dataFolder = userDataFolder() / "shopday"};

    CLI::App parser("Shop Day, a supermarket game for children. The mouse is a finger and Escape is the back key.",
                    "shopday");
    parser
        .add_option_function<std::string>(
            "--window", [&](const std::string& size) { readSize(size, options); }, "Size of the window [1024x768]")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--assets", options.assetFolder, "Pictures and sounds [beside the program]")->type_name("DIR");
    parser.add_option("--data-dir", options.dataFolder, "Settings and the shared picture [$XDG_DATA_HOME/shopday]")
        ->type_name("DIR");
    parser.add_flag("--verbose", options.verbose, "Print the debug log");
    parser.set_version_flag("--version", "shopday " SHOPDAY_VERSION);

    try {
        // CLI11 reports --help and --version by throwing a kind of CLI::Success, and exit() then
        // prints the text. Real errors are not caught here and go on to the caller.
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        parser.exit(answered);
        return std::nullopt;
    }
    // With the error code given, a path that cannot be examined counts as no folder and gets the
    // message below instead of a filesystem exception.
    if (std::error_code error; !fs::is_directory(options.assetFolder, error)) {
        throw std::runtime_error("there is no asset folder at " + options.assetFolder);
    }
    return options;
}

}  // namespace desktop
