/*
 * Plays the cleaning activity through touches and checks tools, litter, hints, sounds and stars. A
 * day's work is five tasks: four chores, each done by rubbing one kind of dirt with its tool, and
 * the litter, which counts as one task when all five pieces are in the bin. take(), rub() and
 * binLitter() are the steps from which the tests build a game, and clean() does a whole chore.
 * Each test begins in a freshly opened room.
 */
#include "cleaning/CleanningView.h"
#include "shell/HomeScreen.h"
#include "shell/LevelScreen.h"
#include "support/CleaningPlayer.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

// The pictures and the sound of one tool, and the number of finger moves on the dirt that finish
// it. The last of these moves removes the dirt: kStain is still there after 85 and gone after 86.
struct Chore {
    const char *button, *tool, *dirt, *sound;
    int moves;
};

constexpr Chore kDust{"Botton_Vacuum-Cleaner.png", "vacuum-cleaner.png", "Flor_Dust_2.png", "vaccume cleaner idel.m4a",
                      246};
constexpr Chore kCrack{"Button_Roller.png", "color-brush-roller.png", "Wall_Creck.png", "Roller.m4a", 246};
constexpr Chore kStain{"Button_Spanch.png", "spanch_To_Wall.png", "Wall_Color.png", "Sponge.m4a", 86};
constexpr Chore kPuddle{"Button_Water_Cleaner.png", "water_Cleaner.png", "Flor_water.png", "sweeping.m4a", 86};
constexpr std::array kChores{kDust, kCrack, kStain, kPuddle};

constexpr Point kDustbin{281, 584};
// Away from all the dirt, so that a finger can rest or move here without cleaning anything.
constexpr Point kFarCorner{1020, 760};

class Cleaning : public Test {
protected:
    Cleaning() { game.open(Screen::Cleaning); }
    ~Cleaning() override { EXPECT_THAT(game.outside.errors, IsEmpty()); }

    // Each finished task adds one shower, so a test compares the count before and after.
    static std::size_t tasksCheered() { return Game::findAll("Complete_banner_Star.plist").size(); }

    static std::vector<Point> hands() {
        std::vector<Point> places;
        for (const Node* hand : Game::inSight("HAND.png")) places.push_back(Game::placeOf(hand));
        return places;
    }

    // Takes the tool and puts a finger down. Returns where its dirt is.
    Point take(const Chore& chore) {
        game.tap(game.find(chore.button));
        // Lets the tool arrive before the finger goes down.
        game.wait(0.5s);
        game.press(kFarCorner);
        return game.placeOf(game.find(chore.dirt));
    }

    // Moves to the same spot count as well, so the number of moves alone decides how far the dirt
    // is worked off.
    void rub(Point spot, int moves) {
        for (; moves > 0; --moves) game.move(spot);
    }

    void binLitter(const std::vector<const char*>& pieces) {
        for (const char* piece : pieces) game.drag(game.placeOf(game.find(piece)), kDustbin);
    }

    // Lifting the finger at the end sends the tool away, so the next chore has to take its own.
    void clean(const Chore& chore) {
        const Point dirt = take(chore);
        rub(dirt, chore.moves);
        game.release(dirt);
    }

    Game game;
};

TEST_F(Cleaning, FiveTasksEarnThreeStarsAndThePanelEndsTheDay) {
    game.squeeze();
    finishCleaning(game);
    game.wait(3s);
    EXPECT_EQ(game.stars(), 3);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_FALSE(game.sees("labelcomp_next.png") || game.sees("labelcomp_menu.png"));

    game.heard();
    // The tool buttons lie dead under the panel: not even a click is heard.
    game.tap(game.find(kCrack.button));
    EXPECT_THAT(game.heard(), Not(Contains("button.m4a")));
    game.tap(game.find("labelcomp_home.png"));
    EXPECT_TRUE(game.screen<HomeScreen>());
}

TEST_F(Cleaning, ASlowGameEarnsTwoStarsAndReplayBringsTheMessBack) {
    // 100 s use up all 6000 frames that earn three stars, so the cleaning that follows ends too
    // late for them.
    game.wait(100s);
    finishCleaning(game);
    game.wait(4s);
    EXPECT_EQ(game.stars(), 2);

    game.tap(game.find("labelcomp_close.png"));
    EXPECT_FALSE(game.seesPanel());
    EXPECT_TRUE(game.sees(kDust.dirt) && game.sees("Flor_Apple.png"));
}

TEST_F(Cleaning, TheStarsAreThoseOfTheFrameThatFoundTheFifthTask) {
    int frames = 0;
    // Counts the frames that the moves and waits below use up, which is needed to finish just
    // short of the limit.
    game.afterTick = [&frames] { ++frames; };
    binLitter({"Flor_watermalen.png", "Flor_paper.png", "Flor_Leav.png", "flor_Banana.png"});
    for (const Chore& chore : kChores) clean(chore);
    // Three stars are earned up to frame 6000, and the panel awards them two seconds after the fifth task.
    ASSERT_LT(frames, 5900);
    // Goes on to frame 5950, which leaves 50 frames for the last piece. The panel comes some 120
    // frames after it, at about 6070 and so past the limit, yet three stars must be given.
    game.tick(5950 - frames);
    binLitter({"Flor_Apple.png"});
    game.wait(4s);
    EXPECT_EQ(game.stars(), 3);
}

// The puddle is done last and the finger stays down, so the panel opens in the middle of a stroke.
TEST_F(Cleaning, AStrokeThatOutlastsPlayMovesNothingUnderThePanelButGivesTheMenuBack) {
    binLitter({"Flor_watermalen.png", "Flor_paper.png", "Flor_Leav.png", "flor_Banana.png", "Flor_Apple.png"});
    for (const Chore& chore : {kDust, kCrack, kStain}) clean(chore);
    const Point puddle = take(kPuddle);
    rub(puddle, kPuddle.moves);
    ASSERT_TRUE(game.waitUntil(Game::seesPanel, 2s));
    game.heard();

    const Node* mop = game.find(kPuddle.tool);
    // These moves must neither drag the mop away from the puddle nor start its sound.
    rub(kFarCorner, 3);
    game.release(kFarCorner);
    game.wait(1s);
    EXPECT_THAT(mop->position(), IsNear(puddle));
    EXPECT_TRUE(game.isInSight(mop));
    EXPECT_THAT(game.heard(), IsEmpty());

    // The menu button is away while a tool is at work. Lifting the finger must bring it back even
    // though the game is over.
    EXPECT_THAT(game.placeOf(game.find("menu.png")), IsNear(950, 650));
    game.tap(game.find("menu.png"));
    EXPECT_TRUE(game.screen<LevelScreen>());
}

TEST_F(Cleaning, EachToolSoundsOnItsDirtAndRemovesItOnce) {
    for (const Chore& chore : kChores) {
        SCOPED_TRACE(chore.tool);
        const std::size_t before = tasksCheered();
        const Point dirt = take(chore);
        rub(dirt, 2);
        EXPECT_THAT(game.loops(), ElementsAre(chore.sound));
        EXPECT_FALSE(game.sees("menu.png"));
        // Off the dirt the sound stops, and these moves do not count towards the chore.
        rub(kFarCorner, 2);
        EXPECT_THAT(game.loops(), IsEmpty());

        // Two moves are done, so this leaves one to go: for the dust 2 + 243 = 245 of 246. The
        // chore must not be finished yet, and the single move after it must finish it.
        rub(dirt, chore.moves - 3);
        EXPECT_EQ(tasksCheered(), before);
        rub(dirt, 1);
        EXPECT_EQ(tasksCheered(), before + 1);
        EXPECT_FALSE(game.sees(chore.dirt));
        // Rubbing where the dirt was must not count the task again or restart the sound.
        rub(dirt, 5);
        EXPECT_EQ(tasksCheered(), before + 1);
        EXPECT_THAT(game.loops(), IsEmpty());

        game.release(dirt);
        game.wait(0.5s);
        EXPECT_FALSE(game.sees(chore.tool));
        EXPECT_TRUE(game.sees("menu.png"));
    }
    game.wait(2s);
    EXPECT_FALSE(game.seesPanel()) << "the litter is still there";
}

TEST_F(Cleaning, AToolLastsOneStrokeAndLeavesOtherDirtAlone) {
    const Point stain = take(kStain);
    // The sponge has no effect on the crack, which keeps its full opacity of 255.
    rub(game.placeOf(game.find(kCrack.dirt)), 10);
    rub(stain, 10);
    game.release(stain);
    EXPECT_THAT(game.loops(), IsEmpty());
    // The tool left with the first stroke, so this second one cleans nothing.
    game.drag(kFarCorner, stain);
    // Ten moves at 3 each: 255 - 30 = 225.
    EXPECT_EQ(game.find(kStain.dirt)->opacity(), 225);
    EXPECT_EQ(game.find(kCrack.dirt)->opacity(), 255);
}

TEST_F(Cleaning, AToolCalledBackAsItFliesOffComesToItsHome) {
    game.release(take(kStain));
    // The tool is still on its way out here. What remains of that flight must not carry it past
    // its home or leave it at another size.
    game.tap(game.find(kStain.button));
    game.wait(2s);
    EXPECT_THAT(game.placeOf(game.find(kStain.tool)), IsNear(100, 332));
    EXPECT_EQ(game.find(kStain.tool)->scaleX(), 1);
}

TEST_F(Cleaning, NothingRunsOnAfterASecondFingerHasChangedTools) {
    const Point dust = take(kDust);
    // The vacuum cleaner reaches the dust even with the finger this far off, and the sparkle
    // appears at the dust, not under the finger.
    rub(dust + Point{100, 350}, 2);
    EXPECT_THAT(game.find("clean.plist")->position(), IsNear(dust));
    const Point spongeButton = game.placeOf(game.find(kStain.button));
    // A second finger picks the sponge while the first still holds the vacuum cleaner. The sound
    // and the sparkle of the first tool must both end.
    game.press(spongeButton, 1);
    game.release(spongeButton, 1);
    game.release(dust);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_FALSE(game.sees("clean.plist"));
}

TEST_F(Cleaning, NoLoopSoundsOnAfterTheRoomIsLeft) {
    const Point dust = take(kDust);
    rub(dust, 2);
    ASSERT_THAT(game.loops(), SizeIs(1));
    // The finger works on in what is left of the frame, and starts the sound anew.
    dispatcher().releaseKey(Key::Back);
    game.move(kFarCorner);
    game.move(dust);
    // The level screen takes over in this tick, so the sound has to be stopped as the room goes,
    // not just when the key is pressed.
    game.tick();
    EXPECT_TRUE(game.screen<LevelScreen>());
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST_F(Cleaning, AHandShowsEachNextStepUntilItIsTaken) {
    // Matching the whole list also rules out a second hand at any step.
    EXPECT_THAT(hands(), ElementsAre(IsNear(180, 64)));
    game.tap(game.find("Flor_Apple.png"));
    EXPECT_THAT(hands(), ElementsAre(IsNear(292, 557)));

    const Point stain = take(kStain);
    EXPECT_THAT(hands(), ElementsAre(IsNear(395, 528)));
    // Once the tool has touched its dirt, the hint is used up: taking the same tool again shows no
    // hand.
    game.move(stain);
    game.release(stain);
    game.tap(game.find(kStain.button));
    EXPECT_THAT(hands(), IsEmpty());

    game.tap(game.find(kDust.button));
    // A second tap on the button must not add a second hand.
    game.tap(game.find(kDust.button));
    game.tick(59);
    EXPECT_THAT(hands(), ElementsAre(IsNear(706, 218)));
    game.wait(1s);
    game.tap(game.find(kDust.button));
    EXPECT_THAT(hands(), IsEmpty());
}

TEST_F(Cleaning, LitterCountsOnceAPieceAndTheFifthIsATask) {
    for (const char* name : {"Flor_watermalen.png", "Flor_paper.png", "Flor_Leav.png", "flor_Banana.png"}) {
        game.drag(game.placeOf(game.find(name)), kDustbin);
        // The piece is still in sight at the bin. Touching it there must not count it again, so
        // the sounds are those of a single throw.
        game.tap(kDustbin);
        EXPECT_THAT(game.heard(), ElementsAre("button.m4a", "Dustbin 2.m4a"));
        game.wait(0.8s);
        EXPECT_FALSE(game.sees(name));
    }
    // Four pieces are no task yet. The fifth makes it one, and the extra tap after it adds
    // nothing.
    EXPECT_EQ(tasksCheered(), 0);
    game.drag(game.placeOf(game.find("Flor_Apple.png")), kDustbin);
    game.tap(kDustbin);
    EXPECT_EQ(tasksCheered(), 1);
}

TEST_F(Cleaning, LitterThatMissesTheBinAlwaysFindsItsWayHome) {
    const Node* apple = game.find("Flor_Apple.png");
    const Point home = game.placeOf(apple);
    game.drag(home, {900, 500});
    // The catch breaks off the flight home, which has to start anew when the finger lifts.
    game.tap(apple);  // caught on its way
    game.wait(0.5s);
    EXPECT_THAT(game.placeOf(apple), IsNear(home));

    game.press(home, 0);
    game.move(game.placeOf(game.find(kCrack.button)), 0);
    // The first finger still holds the apple over a tool button. A second finger on another piece
    // must send the apple home, although the first is not lifted.
    game.press(game.placeOf(game.find("Flor_Leav.png")), 1);
    game.wait(0.5s);
    EXPECT_THAT(game.placeOf(apple), IsNear(home));
    EXPECT_THAT(game.heard(), Not(Contains("Dustbin 2.m4a")));
}

TEST_F(Cleaning, TheToolButtonsRestWhileTheSettingsAreOpen) {
    game.screen<CleanningView>()->settingsPanel.settingsOpener.item->activate();
    game.wait(1s);
    game.tap(game.find(kStain.button));
    // Neither the tool nor a hint may appear while the board is open.
    EXPECT_FALSE(game.sees(kStain.tool) || game.sees("HAND.png"));

    game.tap(game.find("close.png"));
    game.wait(1s);
    // Needs every tool, so it shows that the buttons work again once the board is closed.
    finishCleaning(game);
}

}  // namespace
}  // namespace shopday
