/*
 * Slides the strip of boards, opens activities from it and checks voices, ads and what is left of
 * earlier visits. A board can be opened in two ways: a tap leads to its activity at once, while
 * the callback of its picture waits two seconds. The helpers drag below the boards, so moving the
 * strip cannot open one by accident.
 */
#include <set>

#include "cleaning/CleanningView.h"
#include "fruit/FruitCutting.h"
#include "market/MarketScene.h"
#include "recycling/RecycleArea.h"
#include "shell/Globals.h"
#include "shell/HomeScreen.h"
#include "shell/LevelScreen.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

constexpr auto kShoppingBoard = "Level4_shoppping.png";
constexpr auto kCleaningBoard = "Level1_cleaning.png";

// Each instance has the plain type bool(*)(), which lets a table of cases name the screen it
// expects.
template <class T>
bool shows() {
    return Game::screen<T>() != nullptr;
}

// Below the boards, so that lifting the finger opens nothing.
void slideStrip(Game& game, float by) { game.drag(Point{512, 100}, Point{512 + by, 100}); }

// Slides by what the board lacks to x 512. This works for the first and the last board too, since
// the strip's stops lie beyond it: the first can go as far right as 565, the last as far left as
// 350.
Node* bringToMiddle(Game& game, const char* picture) {
    Node* board = game.find(picture);
    slideStrip(game, 512 - game.placeOf(board).x);
    return board;
}

TEST(LevelScreen, TheStripFollowsTheFingerBetweenItsStops) {
    Game game;
    game.open(Screen::Levels);
    const Node* first = game.find(kShoppingBoard);
    slideStrip(game, -300);
    // The first board starts at 400 and is dragged 300 to the left.
    EXPECT_THAT(game.placeOf(first), IsNear(100, 384));
    slideStrip(game, 500);
    // The finger would take it to 600, but the strip stops at 565.
    EXPECT_THAT(game.placeOf(first), IsNear(565, 384));
    for (int slides = 0; slides < 4; ++slides) slideStrip(game, -500);
    EXPECT_THAT(game.placeOf(game.find(kCleaningBoard)), IsNear(350, 384));

    game.tap(Point{125, 384});  // between two boards
    EXPECT_TRUE(shows<LevelScreen>());
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST(LevelScreen, TheBackButtonClicksAndTheBackKeyDoesNot) {
    Game game;
    game.open(Screen::Levels);
    game.tap(game.find("pre.png"));
    EXPECT_TRUE(shows<HomeScreen>());
    EXPECT_THAT(game.heard(), ElementsAre("button.m4a"));

    game.open(Screen::Levels);
    game.backKey();
    EXPECT_TRUE(shows<HomeScreen>());
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST(LevelScreen, EveryVisitAsksForAnAdAndLetsTheLastVisitsPicturesGo) {
    Game game;
    game.open(Screen::Levels);
    // Held by reference so that the picture can still be asked after its screen is gone.
    const RefPtr<Node> picture = game.find(kCleaningBoard);
    EXPECT_EQ(globals.Level_Array->fetchObject(3), picture.get());

    game.open(Screen::Levels);
    // The test's own reference is the last one left, so neither the old screen nor Level_Array
    // still holds the picture.
    EXPECT_EQ(picture->referenceCount(), 1);
    EXPECT_THAT(game.outside.javaCalls, Contains("showInterstitialAd()").Times(2));
    EXPECT_TRUE(settings().getBool("OpenMainScreenPopup"));
}

TEST(LevelScreen, EachBoardOpensItsActivityAndItsNameIsHeardOut) {
    const struct {
        const char *picture, *voice;
        bool (*isOpen)();
    } cases[]{
        {kShoppingBoard, "Shopping.m4a", shows<MarketScene>},
        {"Level3_recycling.png", "Recycling.m4a", shows<RecycleArea>},
        {"Level2_objects_cutting.png", "Objects Cutting.m4a", shows<FruitCutting>},
        {kCleaningBoard, "Cleaning.m4a", shows<CleanningView>},
    };
    Game game;
    game.squeeze();
    for (const auto& [picture, voice, isOpen] : cases) {
        SCOPED_TRACE(picture);
        game.open(Screen::Levels);
        const Node* board = bringToMiddle(game, picture)->parent();
        // Where the board is only because of the squeeze.
        game.tap(board->toWorld()(Point{board->size().width / 2, board->size().height - 5}));
        EXPECT_TRUE(isOpen());
        game.wait(1s);
        // The voice goes on after the boards have given way to the activity.
        EXPECT_THAT(game.outside.sounding, Contains(Pair(_, voice)));

        game.backKey();
        EXPECT_TRUE(shows<LevelScreen>());
    }
    // Opening the market drew a customer, and a drawn one is numbered from 1.
    EXPECT_NE(globals.char_flag, 0);
    EXPECT_THAT(game.outside.errors, IsEmpty());
}

TEST(LevelScreen, OfTwoFingersLiftedInOneFrameTheLaterWinsEvenAfterADrag) {
    Game game;
    game.open(Screen::Levels);
    // Moves the first board from 400 to -200 and brings two later boards under the fingers.
    slideStrip(game, -600);
    game.press({600, 384}, 0);
    game.move({620, 384}, 0);
    game.press(game.placeOf(game.find("Level3_recycling.png")), 1);
    game.release(game.placeOf(game.find("Level3_recycling.png")), 1);
    // The finger lifted last decides which screen opens, though it had moved 20. The voice is that
    // of the board let go first.
    game.release({620, 384}, 0);
    game.tick();
    EXPECT_TRUE(shows<FruitCutting>());
    EXPECT_THAT(game.heard(), AllOf(Contains("Recycling.m4a"), Not(Contains("Objects Cutting.m4a"))));
}

TEST(LevelScreen, APicturesOwnCallbackNamesTheActivityAndOpensItTwoSecondsLater) {
    Game game;
    game.open(Screen::Levels);
    // Both callbacks run in the same frame, but the second is ignored: one voice is heard and the
    // first picture's activity opens.
    for (const char* picture : {"Level2_objects_cutting.png", kCleaningBoard}) {
        static_cast<MenuItem*>(game.find(picture))->activate();
    }
    game.wait(1.9s);
    EXPECT_TRUE(shows<LevelScreen>());
    EXPECT_THAT(game.heard(), ElementsAre("Objects Cutting.m4a"));
    game.wait(0.1s);
    EXPECT_TRUE(shows<FruitCutting>());
}

TEST(LevelScreen, TheShoppingBoardDrawsOneOfFourCustomers) {
    Game game;
    std::set<int> looks;
    // If the four are equally likely, forty visits miss one of them about once in 25,000 runs.
    for (int visit = 0; visit < 40; ++visit) {
        game.open(Screen::Levels);
        // Through the picture's callback, which spares building the market each time.
        static_cast<MenuItem*>(game.find(kShoppingBoard))->activate();
        looks.insert(globals.char_flag);
    }
    EXPECT_THAT(looks, ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace shopday
