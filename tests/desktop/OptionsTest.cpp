/*
 * Checks how the command line and the environment become Options. parse() puts the program's name
 * and the assets folder in front, so that a test names just the arguments it is about.
 */
#include "desktop/Options.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

desktop::Options parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"shopday", "--assets", SHOPDAY_ASSETS});
    return desktop::parseOptions(static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(Options, HaveDefaultsThatTheCommandLineOverrides) {
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_THAT(parse({}), FieldsAre(1024, 768, false, false, SHOPDAY_ASSETS, "/xdg/shopday"));
    EXPECT_THAT(parse({"--window", "640x1136", "--fullscreen", "--verbose", "--data-dir", "my data"}),
                FieldsAre(640, 1136, true, true, SHOPDAY_ASSETS, "my data"));

    // An empty variable counts as one that is not set, so the folder comes from HOME.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/child", 1);
    EXPECT_EQ(parse({}).dataFolder, "/child/.local/share/shopday");
}

// Among these are a missing half, a zero, a sign, a third number, a fraction and a width too large
// for a 32-bit int.
TEST(Options, RefuseABadSize) {
    for (const char* size :
         {"", "800", "800x", "x600", "0x0", "-800x600", "800x600x2", "800.5x600", "99999999999x600"}) {
        EXPECT_THAT(
            [&] {
                parse({"--window", size});
            },
            ThrowsMessage<std::runtime_error>(HasSubstr("--window")))
            << size;
    }
}

}  // namespace
}  // namespace shopday
