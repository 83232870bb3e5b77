// SHOPDAY_STORM_SEED chooses the storm and SHOPDAY_STORM_ROUNDS its length. 45 rounds of each make a million events.

#include <cstdlib>
#include <iostream>

#include "day/Toddler.h"
#include "support/Matchers.h"
#include "support/WholeDay.h"

namespace shopday {
namespace {

constexpr int kBoutsPerRound = 8;
constexpr int kGustsPerBout = 4;
constexpr int kEventsPerGust = 100;

// Does what leads from the screen on stage to another one: for an activity, finishes it and goes home.
void moveOn(Game& game) {
    const Screen screen = screenOnStage();
    if (screen == Screen::Home) {
        game.wait(3.1s);
        game.tap(Game::find("play.png"));
    } else if (screen == Screen::Levels) {
        game.tap(std::ranges::min(Game::inSight("Level_board.png"), {},
                                  [](const Node* board) { return distance(Game::placeOf(board), kFrameCentre); }));
    } else {
        finishActivity(game);
        game.wait(4s);
        EXPECT_THAT(game.loops(), IsEmpty()) << "under the panel";
        game.tap(Game::find("labelcomp_home.png"));
    }
    if (!game.waitUntil([screen] { return screenOnStage() != screen; }, 3s)) throw std::runtime_error("no way out");
}

void letTheClockRunOut(Game& game) { game.waitUntil(Game::seesPanel, 120s); }

// Sensible play, into which the toddler breaks.
struct Scenario {
    const char* name;
    Screen screen;
    void (*play)(Game&) = moveOn;
};

// Checks after every frame what must hold whatever has happened.
class Watch {
public:
    explicit Watch(Game& game) : game_(game) {
        game.afterTick = [this] { look(); };
    }
    ~Watch() { game_.afterTick = {}; }

    // Plays for at most that many frames, and tells how many it took.
    int play(const Scenario& scenario, int limit = kNever) {
        frames_ = 0;
        limit_ = limit;
        try {
            scenario.play(game_);
        } catch (const Interruption&) {
        }
        limit_ = kNever;
        return frames_;
    }

private:
    static constexpr int kNever = -1;
    struct Interruption {};

    void look() {
        if (game_.outside.looping.size() > 1)
            throw std::runtime_error("loops pile up: " + PrintToString(game_.loops()));
        if (scene_ != director().runningScene()) lookAtNewScreen();
        if (++frames_ == limit_) throw Interruption{};
    }

    void lookAtNewScreen() {
        EXPECT_EQ(scene_->referenceCount(), 1) << "the screen that was left is still held";
        // That screen starts a loop of its own, beside which any other would be one too many.
        if (screenOnStage() != Screen::Shopping) {
            EXPECT_THAT(game_.loops(), IsEmpty()) << "in the next screen";
        }
        scene_ = director().runningScene();
    }

    Game& game_;
    RefPtr<Scene> scene_ = director().runningScene();
    int frames_ = 0;
    int limit_ = kNever;
};

// A cancelled touch may leave its loop sounding, but only until the screen has taken another touch.
void expectQuietAfterATap(Game& game) {
    constexpr Point kCeiling{512, 760};
    if (!Game::screen<Layer>()->isTouchEnabled()) return;
    game.press(kCeiling);
    game.release(kCeiling);
    EXPECT_THAT(game.loops(), IsEmpty()) << "with no finger down";
}

// In a round, the toddler breaks in once in each eighth of the scenario. Every fourth time, it may leave the screen.
void weather(const Scenario& scenario, std::uint32_t seed, int rounds) {
    Game game(seed);
    Watch watch(game);
    Toddler toddler(game, seed);
    std::mt19937 timing(seed);

    game.open(scenario.screen);
    const int stretch = watch.play(scenario) / kBoutsPerRound + 1;
    for (int bout = 0; bout < rounds * kBoutsPerRound && !Test::HasFailure(); ++bout) {
        SCOPED_TRACE("bout " + std::to_string(bout));
        game.open(scenario.screen);
        watch.play(scenario, 1 + bout % kBoutsPerRound * stretch + static_cast<int>(timing() % stretch));
        for (int gust = 0; gust < kGustsPerBout; ++gust) {
            if (gust > 0) expectQuietAfterATap(game);
            toddler.storm(kEventsPerGust, (seed + bout + bout / kBoutsPerRound) % 4 == 0);
            toddler.calmDown();
        }
        game.wait(2.1s);  // for a change of screen that is under way

        ASSERT_NO_THROW(moveOn(game));
        EXPECT_THAT(game.outside.errors, IsEmpty());
    }
}

std::uint32_t fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : 1;
}

class Storm : public TestWithParam<Scenario> {};

TEST_P(Storm, LeavesTheGameWholeAndTheWayOnOpen) {
    const std::uint32_t seed = fromEnvironment("SHOPDAY_STORM_SEED");
    const auto rounds = static_cast<int>(fromEnvironment("SHOPDAY_STORM_ROUNDS"));
    // Said beforehand, because a sanitizer ends the program on the spot.
    std::cout << "SHOPDAY_STORM_SEED=" << seed << " SHOPDAY_STORM_ROUNDS=" << rounds << ": "
              << rounds * kBoutsPerRound * kGustsPerBout * kEventsPerGust << " events" << std::endl;
    weather(GetParam(), seed, rounds);
}

INSTANTIATE_TEST_SUITE_P(, Storm,
                         Values(Scenario{"Home", Screen::Home}, Scenario{"Boards", Screen::Levels},
                                Scenario{"Shopping", Screen::Shopping}, Scenario{"Recycling", Screen::Recycling},
                                Scenario{"FruitCutting", Screen::FruitCutting},
                                Scenario{"FruitWatching", Screen::FruitCutting, letTheClockRunOut},
                                Scenario{"Cleaning", Screen::Cleaning}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace shopday
