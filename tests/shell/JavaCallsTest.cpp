// What needs no JVM to be seen. The traffic itself is tested in tests/jni.

#include "shell/GoogleAnalytics.h"
#include "shell/demoClass.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

// A number equal to the one before forms no pair, so five views give two: 4 with 5, judged as
// loaded, and 5 with 7, judged as not loaded. The 5 serves in both.
TEST(demoClass, ViewsAreJudgedInPairsOfDistinctNumbers) {
    Game game;
    game.outside.log.clear();
    for (const int view : {4, 4, 5, 5, 7}) demoClass::addViewData(view);
    EXPECT_THAT(game.outside.log, ElementsAre("I: 4, I+1: 5", "Fullscreen Ad Successfully Loaded.....",  //
                                              "I: 5, I+1: 7", "Fullscreen Ad Successfully Not Loaded....."));
}

TEST(GoogleAnalytics, LogsOnlyTheMethodThatItCannotFind) {
    Stage stage;
    // An empty answer stands for a method that Java does not have. The call made before it
    // succeeds, and its name does not appear in the log.
    stage.outside.javaAnswers["sendScreen"] = std::nullopt;
    GoogleAnalytics::setDispatchInterval(120);
    GoogleAnalytics::sendScreen("home");
    EXPECT_THAT(stage.outside.log, ElementsAre("GoogleAnalyticsJni: called",
                                               "GoogleAnalyticsJni: Failed to find static method of sendScreen"));
}

}  // namespace
}  // namespace shopday
