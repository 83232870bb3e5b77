/*
 * Shows the popup in both its forms, asking and well done, and checks its layout, its reaction to
 * the ad and its answers. The form comes from globals.IsWellDonePopup, which has to be set before
 * the popup is made. The ad is different: its state is asked from Java while the popup is up, so a
 * changed answer takes effect with the next frame.
 */
#include "shell/ExitPopup.h"
#include "shell/Globals.h"
#include "shell/HomeScreen.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

constexpr Size kUpright{768, 1024};

// In the well-done form the yes and no places are taken by the replay and level buttons.
struct Pictures {
    const char *panel, *yes, *no;
};
constexpr Pictures kAsking{"EP_TextBack.png", "EP_YES.png", "EP_NO.png"};
constexpr Pictures kWellDone{"EP_WellDone_Back.png", "EP_Replay.png", "EP_Level.png"};

void loadAd(Game& game, bool loaded) { game.outside.javaAnswers["isBoxLoaded"] = loaded; }

TEST(ExitPopup, LaysItselfOutForTheWindowAndTheAd) {
    const struct {
        Size window;
        bool wellDone, ad, squeezed;
        Point panel, yes, no;
    } cases[]{
        {designSize, false, false, false, {512, 450}, {412, 290}, {612, 290}},
        {designSize, false, true, true, {512, 610}, {412, 190}, {612, 190}},
        {designSize, true, false, false, {512, 420}, {412, 290}, {612, 290}},
        {kUpright, false, false, true, {384, 560}, {225, 355}, {525, 355}},
        {kUpright, false, true, false, {384, 760}, {225, 230}, {525, 230}},
        {kUpright, true, true, true, {384, 790}, {225, 180}, {525, 180}},
    };
    for (const auto& [window, wellDone, ad, squeezed, panel, yes, no] : cases) {
        SCOPED_TRACE(PrintToString(panel));
        Game game;
        // Window, form and ad are settled before the popup is built from them; the tick after
        // show() lets it react to the ad.
        director().view()->designSize = window;
        globals.IsWellDonePopup = wellDone;
        loadAd(game, ad);
        if (squeezed) game.squeeze();
        game.show(ExitPopup::createScene());
        game.tick();

        const Pictures& pictures = wellDone ? kWellDone : kAsking;
        EXPECT_THAT(game.find(pictures.panel)->position(), IsNear(panel));
        EXPECT_THAT(game.find(pictures.yes)->position(), IsNear(yes));
        EXPECT_THAT(game.find(pictures.no)->position(), IsNear(no));
        // A corner at the origin and a centre in the middle of the window together mean that the
        // backdrop spans the whole window, squeezed or not.
        const Rect backdrop = game.find("EP_Transparent_Bg.png")->boundingBox();
        EXPECT_THAT(backdrop.origin, IsNear(0, 0));
        EXPECT_THAT(backdrop.centre(), IsNear(window.middle()));
        EXPECT_EQ(game.sees("EP_WellDone_Text.png"), wellDone);
        // Two truth values that must differ: the question is shown exactly when the well-done text
        // is not.
        EXPECT_NE(game.sees(window == kUpright ? "Are you sure to start over? All changes will be Lost"
                                               : "Are you sure you want to quit?"),
                  wellDone);
        EXPECT_THAT(game.outside.errors, IsEmpty());
    }
}

TEST(ExitPopup, FollowsTheAdUntilItIsAnswered) {
    Game game;
    game.show(ExitPopup::createScene());
    const Node* panel = game.find(kAsking.panel);
    for (const bool loaded : {true, false, true}) {
        loadAd(game, loaded);
        game.tick();
        EXPECT_EQ(panel->y(), loaded ? 610 : 450);
        EXPECT_EQ(game.outside.javaCalls.back(), loaded ? "showRectAd()" : "hideRectAd()");
    }

    game.tap(game.find(kAsking.no));
    loadAd(game, false);
    // The ad is gone, which would have lowered the panel to 450 a moment ago. Once answered, the
    // popup no longer follows and stays at 610.
    game.tick();
    EXPECT_EQ(panel->y(), 610);
}

TEST(ExitPopup, KeepsTouchesFromTheScreenBelowAndAnswersOnceAfterThePulse) {
    const struct {
        bool wellDone;
        const char* button;
        bool closes;  // or else gives way to a popup that asks
    } cases[]{
        {false, kAsking.yes, false},
        {false, kAsking.no, true},
        {true, kWellDone.yes, false},
        {true, kWellDone.no, false},
    };
    for (const auto& [wellDone, button, closes] : cases) {
        SCOPED_TRACE(button);
        Game game;
        game.squeeze();
        // The title makes its sound in this time, so that heard() below can clear it away before
        // the taps.
        game.wait(3s);
        globals.IsWellDonePopup = wellDone;
        loadAd(game, true);
        // Added to the running scene instead of shown as its own, so the home screen lies
        // underneath and could catch a touch.
        director().runningScene()->addChild(ExitPopup::create());
        game.heard();

        // This button lies under the popup. It has to stay silent, and the second tap on the
        // answer too, which leaves one sound for three taps.
        game.tap(game.find("setting.png"));
        game.tap(game.find(button));
        game.tap(game.find(button));
        // After 21 frames the popup is still there, and the single tick further down carries out
        // the answer.
        game.tick(21);
        EXPECT_THAT(game.heard(), ElementsAre("otherbutton.mp3"));
        EXPECT_TRUE(game.screen<HomeScreen>() && game.sees(button));

        game.tick();
        EXPECT_EQ(game.screen<HomeScreen>() != nullptr, closes);
        // Even a yes to the question leads to a popup that asks, so the asking panel is missing
        // only after the no that closes.
        EXPECT_NE(game.sees(kAsking.panel), closes);
        EXPECT_FALSE(globals.IsWellDonePopup);
        EXPECT_THAT(game.outside.javaCalls, Contains("hideRectAd()").Times(1));
    }
}

}  // namespace
}  // namespace shopday
