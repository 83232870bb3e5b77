#pragma once

#include <sys/wait.h>

#include <sstream>

#include "support/Stage.h"

// For the test programs that are given SHOPDAY_PROGRAM.
namespace shopday {

struct Outcome {
    int status;
    std::vector<std::string> lines;
};

// Runs a script in `folder`, with the program as $shopday and nothing of the user's session.
// Leaks are not looked for, because the display's drivers have their own.
inline Outcome run(const std::string& script, const std::string& wrapper = "", const TemporaryFolder& folder = {}) {
    folder.write("script", script);
    const int status = std::system(("cd '" + folder.path().string() + "' && env -i PATH=\"$PATH\" HOME=\"$PWD\" " +
                                    "ASAN_OPTIONS=detect_leaks=0 shopday='" SHOPDAY_PROGRAM "' timeout 500 " + wrapper +
                                    " bash script >output 2>&1")
                                       .c_str());
    Outcome outcome{WEXITSTATUS(status)};
    std::istringstream output(readFile(folder.path() / "output").value());
    for (std::string line; std::getline(output, line);) outcome.lines.push_back(line);
    return outcome;
}

// Starts the game on a display of its own, whose memory is the file Xvfb_screen0, does `play` and sends SIGTERM.
// `poll COMMAND` waits until COMMAND succeeds, and `await TEXT` for TEXT in the log.
inline Outcome runOnADisplay(const std::string& command, const std::string& play, const TemporaryFolder& folder = {}) {
    return run(R"(
        poll() {
            local deadline=$((SECONDS + 120))
            until eval "$1"; do
                kill -0 $game && ((SECONDS < deadline)) || { cat log; echo "gave up on $1"; kill -9 $game; exit 99; }
                sleep 0.05
            done
        }
        await() { poll "grep -qs '$1' log"; }
        )" + command +
                   R"( 2>log &
        game=$!
        )" + play + R"(
        kill $game; wait $game; status=$?
        cat log; exit $status)",
               "xvfb-run -a -s '-screen 0 1024x768x24 -fbdir .'", folder);
}

}  // namespace shopday
