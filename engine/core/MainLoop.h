#pragma once

#include <functional>

namespace engine {

// Has the main loop do `work` at the start of its next tick. Any thread may call this, even before an Engine exists.
void postToMainLoop(std::function<void()> work);

// For the Engine: does the work posted so far, in order, or forgets it.
void runPostedWork();
void dropPostedWork();

}  // namespace engine
