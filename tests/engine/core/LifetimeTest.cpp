/*
 * Checks when objects are destroyed and how work posted by other threads reaches the main loop.
 * Both tests depend on tick(), since that is where unheld objects go and where posted jobs are
 * done.
 */
#include <thread>

#include "engine/core/MainLoop.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

class Mortal : public Node {
public:
    explicit Mortal(int& living) : living_(++living) {}
    ~Mortal() override { --living_; }

private:
    int& living_;
};

TEST(Lifetime, AnObjectGoesAtTheEndOfTheFrameUnlessSomethingHoldsIt) {
    // Outlives the stage, whose nodes still count down when it is taken apart.
    int living = 0;
    {
        Stage stage;
        Scene* scene = stage.show();
        make<Mortal>(living);
        RefPtr<Node> held = make<Mortal>(living);
        Node* child = make<Mortal>(living);
        scene->addChild(child);
        scene->addChild(make<Mortal>(living));
        stage.tick();
        // Four were made, and the one that neither a RefPtr nor the scene holds is gone.
        EXPECT_EQ(living, 3);

        held = nullptr;
        child->removeFromParent();
        // Of the two just let go, one has gone at once and the other lasts until the next tick.
        EXPECT_EQ(living, 2);
        stage.tick();
        EXPECT_EQ(living, 1);
    }
    EXPECT_EQ(living, 0);
}

TEST(MainLoop, DoesWorkFromOtherThreadsOnItsOwnAndInOrder) {
    constexpr int kJobs = 1000;
    const auto mainThread = std::this_thread::get_id();
    std::array<int, 4> done{};
    Stage stage;
    {
        std::vector<std::jthread> posters;
        for (int& count : done) {
            posters.emplace_back([&] {
                for (int job = 0; job < kJobs; ++job) {
                    // The count grows only if this is the next job of its thread, so a single job
                    // lost, out of order or on the wrong thread leaves it short of 1000 for good.
                    // The number is copied, because the loop has moved on when the job runs.
                    postToMainLoop([&, job] { count += count == job && std::this_thread::get_id() == mainThread; });
                }
            });
        }
        stage.tick(100);
    }
    // The block above has joined the threads, so this tick finds whatever they posted last.
    stage.tick();
    EXPECT_THAT(done, Each(kJobs));
}

}  // namespace
}  // namespace shopday
