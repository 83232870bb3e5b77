#include "engine/core/Timer.h"

namespace engine {
namespace {

std::uint64_t timersMade = 0;

}  // namespace

Timer::Timer(TimerCall call, float interval, std::int64_t repeats, float delay)
    : call_(std::move(call)), interval_(interval), repeats_(repeats), untilDue_(delay), serial_(timersMade++) {}

bool Timer::gather(float dt) {
    untilDue_ -= dt;
    sinceFired_ += dt;
    return untilDue_ <= kClockTolerance;
}

void Timer::fire(Ref& owner) {
    if (isOver()) return;
    // Counted first, so that a one-shot timer is no longer pending in its own call and can be asked for again there.
    --repeats_;
    untilDue_ += interval_;
    call_(owner, std::exchange(sinceFired_, 0.0f));
}

}  // namespace engine
