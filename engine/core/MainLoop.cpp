/*
 * Queues work from any thread until the main loop runs or drops it.
 */
#include "engine/core/MainLoop.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

void postToMainLoop(std::function<void()> work) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(work));
}

void runPostedWork() {
    // The queue is emptied and unlocked first, so work may post more, which waits for the next
    // run.
    for (const auto& work : takePosted()) work();
}

void dropPostedWork() { takePosted(); }

}  // namespace engine
