/*
 * Drives the home screen by taps and the clock: the play button, the title, the settings panel,
 * sharing and the back key. Several parts are deaf for a time, the title and play button during
 * the first three seconds and the panel's buttons until it is fully out, so a wait before a tap is
 * often what makes it count. The sound switch lives in globals.music and outlasts the screen.
 */
#include "shell/Globals.h"
#include "shell/HomeScreen.h"
#include "shell/LevelScreen.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

// The second lets the panel slide all the way out; after 0.8 its buttons do not answer yet.
void openSettings(Game& game) {
    game.tap(game.find("setting.png"));
    game.wait(1s);
}

TEST(HomeScreen, PlayIsDeafForThreeSecondsThenLeadsToTheBoardsOnce) {
    Game game;
    game.wait(2s);
    EXPECT_THAT(game.heard(), ElementsAre("Title.m4a"));
    EXPECT_THAT(game.placeOf(game.find("name.png")), IsNear(395, 536));
    EXPECT_THAT(game.placeOf(game.find("play.png")), IsNear(435, 198));

    // Two seconds in, this tap is lost. The same tap a second later counts.
    game.tap(game.find("play.png"));
    game.wait(1s);
    EXPECT_THAT(game.heard(), IsEmpty());

    game.tap(game.find("play.png"));
    game.wait(0.5s);
    // A second tap while the first is still being carried out. The single showInterstitialAd()
    // below shows that the boards were opened once.
    game.tap(game.find("play.png"));
    EXPECT_TRUE(game.screen<HomeScreen>());
    game.wait(0.3s);
    EXPECT_TRUE(game.screen<LevelScreen>());
    EXPECT_THAT(game.outside.javaCalls, ElementsAre("call_multilang(13)", "showInterstitialAd()"));
    EXPECT_THAT(game.outside.errors, IsEmpty());
}

TEST(HomeScreen, TheTitleAnswersWhereItIsDrawnUnderABanner) {
    Game game;
    game.squeeze();
    game.wait(3s);
    game.heard();
    const Node* title = game.find("name.png");
    // The rectangle as it appears in the window, squeeze included. Its middle lies at 0.9 * 536 +
    // 76.8 = 559.2 instead of 536.
    const Rect drawn = title->toWorld()(Rect{{}, title->size()});

    // Five below the drawn picture, where an area that ignored the squeeze would still answer. The
    // later taps, three inside the top edge, would miss such an area.
    game.tap({drawn.centre().x, drawn.bottom() - 5});
    game.wait(0.2s);
    EXPECT_THAT(game.heard(), IsEmpty());

    // The second tap comes too soon after the first to be answered, which leaves one sound for
    // both.
    for (int taps = 0; taps < 2; ++taps) {
        game.tap({drawn.centre().x, drawn.top() - 3});
        game.wait(0.2s);
    }
    EXPECT_THAT(game.heard(), ElementsAre("Title.m4a"));
    EXPECT_LT(title->scaleX(), 1);
}

TEST(HomeScreen, TheTitleSquashesAndSpinsInTurnAndATapTakesATurn) {
    Game game;
    const Node* title = game.find("name.png");
    const auto scale = [title] { return Point{title->scaleX(), title->scaleY()}; };
    const Point squashed{0.9f, 1};
    const Point spun{0.2f, 0.2f};
    // Press and release fall into one frame, so the touch does not shift the sums of the waits.
    const auto touchTitle = [&] {
        game.press(game.placeOf(title));
        game.release(game.placeOf(title));
    };

    game.wait(2s);
    touchTitle();  // too early to count
    // At eight seconds the title is squashed and at thirteen it has spun: without touches it takes
    // a turn every five seconds, in silence.
    game.wait(6s);
    EXPECT_THAT(scale(), IsNear(squashed));
    game.wait(5s);
    EXPECT_THAT(scale(), IsNear(spun));

    game.wait(1s);
    // At fourteen seconds the touch takes the squash that was due next. The turn at eighteen is
    // therefore a spin, and its time has not moved.
    touchTitle();
    game.wait(0.5s);
    EXPECT_THAT(scale(), IsNear(squashed));
    game.wait(3.5s);
    EXPECT_THAT(scale(), IsNear(spun));
    // One sound from the start and one from the touch that counted.
    EXPECT_THAT(game.heard(), ElementsAre("Title.m4a", "Title.m4a"));
}

TEST(HomeScreen, TheTitleAnswersATouchAgainThreeSecondsAfterTheLast) {
    Game game;
    const Node* title = game.find("name.png");
    const auto touchTitle = [&] {
        game.press(game.placeOf(title));
        game.release(game.placeOf(title));
        game.wait(0.5s);
        return Point{title->scaleX(), title->scaleY()};
    };
    game.wait(3s);
    EXPECT_THAT(touchTitle(), IsNear(0.9f, 1));
    // The next touch comes 2.5 seconds after the answered one and finds the title at rest half a
    // second later.
    game.wait(2s);
    EXPECT_THAT(touchTitle(), IsNear(1, 1));
    // Now 3.1 seconds after the answered touch but 0.6 after the ignored one, so an ignored touch
    // does not start the three seconds afresh.
    game.wait(0.1s);
    EXPECT_THAT(touchTitle(), IsNear(0.2f, 0.2f));
    EXPECT_THAT(game.heard(), ElementsAre("Title.m4a", "Title.m4a", "Title.m4a"));
}

TEST(HomeScreen, TheBackKeyOnlyAsksForTheActivity) {
    Game game;
    game.backKey();
    EXPECT_TRUE(game.screen<HomeScreen>());
    EXPECT_THAT(game.outside.javaCalls, Contains("getInstance()").Times(1));
}

TEST(HomeScreen, SoundStaysOffThroughTheBackgroundAndOnTheNextVisit) {
    Game game;
    openSettings(game);
    game.tap(game.find("soundon.png"));
    game.application.didEnterBackground();
    game.application.willEnterForeground();
    EXPECT_EQ(audio().effectsVolume(), 0);

    // A fresh screen shows the switch in its off state, which is how the choice is seen to have
    // been kept.
    game.open(Screen::Home);
    openSettings(game);
    game.tap(game.find("soundof.png"));
    EXPECT_TRUE(game.sees("soundon.png"));
    EXPECT_EQ(audio().effectsVolume(), 1);

    game.application.didEnterBackground();
    EXPECT_EQ(audio().effectsVolume(), 0);
    game.application.willEnterForeground();
    EXPECT_EQ(audio().effectsVolume(), 1);
}

TEST(HomeScreen, ThePanelsButtonsWorkOnlyWhenFullyOut) {
    Game game;
    game.tap(game.find("setting.png"));
    game.wait(0.8s);
    game.tap(game.find("soundon.png"));
    // Turns the panel back before it was fully out, so the tap on share 0.3 seconds later meets a
    // closing panel.
    game.tap(game.find("setting.png"));
    game.wait(0.3s);
    game.tap(game.find("share.png"));
    EXPECT_EQ(globals.music, 1);
    EXPECT_THAT(game.outside.javaCalls, Not(Contains(HasSubstr("SaveImage"))));

    game.wait(1s);
    // The place of the closed panel, where its buttons rest before they slide out.
    EXPECT_THAT(game.placeOf(game.find("share.png")), IsNear(80, 620));

    // Closing takes them out of use at once, while they slide back.
    openSettings(game);
    game.tap(game.find("setting.png"));
    game.wait(0.3s);
    game.tap(game.find("soundon.png"));
    game.tap(game.find("share.png"));
    EXPECT_EQ(globals.music, 1);
    EXPECT_THAT(game.outside.javaCalls, Not(Contains(HasSubstr("SaveImage"))));
}

TEST(HomeScreen, ThePanelsButtonsStandInARowAndOneClickCutsOffTheLast) {
    Game game;
    openSettings(game);
    // A button's width and a gap of 15 separate neighbours in the row.
    const float step = game.find("share.png")->boundingBox().size.width + 15;
    EXPECT_THAT(game.placeOf(game.find("soundon.png")), IsNear(80 + step, 620));
    EXPECT_THAT(game.placeOf(game.find("share.png")), IsNear(80 + 2 * step, 620));

    game.tap(game.find("soundon.png"));
    // Opening the panel clicked as well, yet one click is sounding.
    EXPECT_THAT(game.outside.sounding, Contains(Pair(_, "button.m4a")).Times(1));
}

TEST(HomeScreen, ShareSavesTheScreenWithoutItsButtons) {
    Game game;
    game.wait(3s);
    openSettings(game);
    game.tap(game.find("share.png"));
    EXPECT_THAT(game.outside.javaCalls, Contains("SaveImageAndroidJNI(Image_Save.png)"));

    const Image saved = graphics().loadImage(game.folder.path() / "Image_Save.png").value();
    const Image backdrop = graphics().loadImage(*files().find("bg.png")).value();
    const Image shown = game.screenshot();
    for (const char* button : {"play.png", "setting.png", "soundon.png", "share.png"}) {
        // In the saved picture the bare background must show here, although the button is back on
        // the screen by now.
        const Point at = game.placeOf(game.find(button));
        EXPECT_THAT(pixelAt(saved, at), LooksLike(pixelAt(backdrop, at))) << button;
        EXPECT_TRUE(game.sees(button));
    }
    const Point title = game.placeOf(game.find("name.png"));
    // The title is no button and has to be in the saved picture, just as it is seen on the screen.
    EXPECT_THAT(pixelAt(saved, title), LooksLike(pixelAt(shown, title)));

    // For two seconds nothing else can be started.
    game.heard();
    for (const char* thing : {"share.png", "soundon.png", "play.png", "name.png"}) game.tap(game.find(thing));
    game.wait(1s);
    EXPECT_THAT(game.heard(), IsEmpty());

    // Then the panel's buttons work again.
    game.wait(1s);
    game.tap(game.find("soundon.png"));
    // The switch works again two seconds after sharing, and a second share goes through as well.
    EXPECT_EQ(globals.music, 0);
    game.tap(game.find("share.png"));
    EXPECT_THAT(game.outside.javaCalls, Contains("SaveImageAndroidJNI(Image_Save.png)").Times(2));
}

TEST(HomeScreen, APictureThatCannotBeSavedIsNotShared) {
    Game game;
    // Linux refuses every write to /dev/full as if the disk were full, so saving through this link
    // fails.
    std::filesystem::create_symlink("/dev/full", game.folder.path() / "Image_Save.png");
    game.wait(3s);
    openSettings(game);
    game.tap(game.find("share.png"));
    EXPECT_THAT(game.outside.errors, ElementsAre(HasSubstr("Image_Save.png")));
    EXPECT_THAT(game.outside.log, Not(Contains("Image Captured Successfully")));
    EXPECT_THAT(game.outside.javaCalls, Not(Contains(HasSubstr("SaveImage"))));

    // The failed attempt must not leave the screen locked: after the usual two seconds play leads
    // on.
    game.wait(2s);
    game.tap(game.find("play.png"));
    game.wait(1s);
    EXPECT_TRUE(game.screen<LevelScreen>());
}

}  // namespace
}  // namespace shopday
