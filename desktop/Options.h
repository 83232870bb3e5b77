#pragma once

#include <optional>
#include <string>

namespace desktop {

struct Options {
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
    bool verbose = false;
    std::string assetFolder;
    std::string dataFolder;
};

// Nothing when the command line only asked for help or the version, which have then been printed.
// Throws std::runtime_error with one line for the user when it is wrong.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace desktop
