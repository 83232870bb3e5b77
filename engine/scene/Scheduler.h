#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Lets time pass for a tree of nodes: first their actions, then their timers in the order they were scheduled.
// The work is listed before any of it is done, so a callback may change anything; what it starts begins next tick.
class Scheduler {
public:
    void advance(Node& root, float dt);

private:
    template <class Work>
    struct Job {
        RefPtr<Node> node;
        RefPtr<Work> work;
    };

    static bool isAwake(const Node& node) { return node.onStage_ && !node.paused_; }
    void collect(Node& node, float dt);

    std::vector<Job<Action>> actions_;
    std::vector<Job<Timer>> timers_;
};

}  // namespace engine
