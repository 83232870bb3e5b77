/*
 * Runs one frame in two steps: it first walks the tree to gather the work of nodes that are awake,
 * then runs the actions, and after them the timers in order of age across all nodes. Handlers
 * therefore never run during the walk.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::advance(Node& root, float dt) {
    collect(root, dt);
    std::ranges::sort(timers_, [](const auto& a, const auto& b) { return a.work->isOlderThan(*b.work); });

    for (const auto& [node, action] : actions_) {
        // Work done earlier in the frame may have changed the node or retargeted the action since
        // they were gathered.
        if (isAwake(*node) && action->target() == node) action->advance(dt);
    }
    for (const auto& [node, timer] : timers_) {
        if (isAwake(*node)) timer->fire(*node);
    }
    actions_.clear();
    timers_.clear();
}

void Scheduler::collect(Node& node, float dt) {
    if (isAwake(node)) {
        std::erase_if(node.actions_, [&](const Action* action) { return action->target() != &node; });
        std::erase_if(node.timers_, [](const Timer* timer) { return timer->isOver(); });
        for (const auto& action : node.actions_) actions_.push_back({&node, action});
        for (const auto& timer : node.timers_) {
            if (timer->gather(dt)) timers_.push_back({&node, timer});
        }
    }
    for (const auto& child : node.children_) collect(*child, dt);
}

}  // namespace engine
