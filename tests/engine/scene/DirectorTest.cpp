/*
 * Checks when the director changes scenes and what a covered scene misses. Asking for a change
 * only notes it; tick() carries it out.
 */
#include "engine/action/Actions.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

using Diary = std::vector<std::string>;

// Writes its entering, leaving and destruction into a diary that must outlive it, which is why the
// test declares the diary before the stage.
class Diarist : public Scene {
public:
    Diarist(std::string name, Diary& diary) : name_(std::move(name)), diary_(diary) {}
    ~Diarist() override { diary_.push_back(name_ + " goes"); }

    void onEnter() override {
        Scene::onEnter();
        diary_.push_back(name_ + " enters");
    }
    void onExit() override {
        Scene::onExit();
        diary_.push_back(name_ + " exits");
    }

private:
    std::string name_;
    Diary& diary_;
};

TEST(Director, ChangesSceneAtTheEndOfTheTickToTheLastOneAskedFor) {
    Diary diary;
    Stage stage;
    stage.show(make<Diarist>("home", diary));
    director().replaceScene(make<Diarist>("skipped", diary));
    director().replaceScene(make<Diarist>("shop", diary));
    EXPECT_THAT(diary, ElementsAre("home enters"));
    stage.tick();
    // The scene asked for first is destroyed without ever entering, and the old one goes only
    // after the new one has entered.
    EXPECT_THAT(diary, ElementsAre("home enters", "home exits", "shop enters", "home goes", "skipped goes"));
}

TEST(Director, ACoveredSceneIsDeafAndStillUntilItIsUncovered) {
    Stage stage;
    Scene* first = stage.show();
    int touches = 0;
    // The count doubles as the answer: anything but 0 means the touch is taken.
    first->listen<TouchListener>()->began = [&](const Touch&) { return ++touches; };
    first->run(moveBy(1, {60, 0}));
    stage.tick(10);

    // Two scenes, so that going back to the root has to drop more than one.
    for (int i = 0; i < 2; ++i) {
        director().pushScene(make<Scene>());
        stage.wait(1s);
    }
    stage.tap({5, 5});
    EXPECT_EQ(touches, 0);

    director().popToRootScene();
    stage.tick();
    stage.tap({5, 5});
    EXPECT_EQ(touches, 1);
    // 10 frames of movement before it was covered and 1 since, at 60 a second. The 2 s underneath
    // don't count.
    EXPECT_THAT(first->position(), IsNear(11, 0));

    EXPECT_FALSE(director().hasEnded());
    director().popScene();
    stage.tick();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().runningScene(), nullptr);
}

}  // namespace
}  // namespace shopday
