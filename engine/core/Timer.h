#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

// Sixty steps of 1/60 s must make a second, whichever way the floats round.
inline constexpr double kClockTolerance = 1e-4;

// What a timer calls. It is also the timer's name: two calls of the same function are the same call.
// A member function may take the elapsed seconds or nothing.
class TimerCall {
public:
    // A member of the node that the timer runs on.
    template <class T, class... Elapsed>
    TimerCall(void (T::*member)(Elapsed...))
        : call_([member](Ref& owner, [[maybe_unused]] float dt) { (static_cast<T&>(owner).*member)(Elapsed{dt}...); }) {
        nameAfter(member);
    }

    // A member of some other object, which must live as long as that node.
    template <class T, class... Elapsed>
    TimerCall(std::type_identity_t<T>* receiver, void (T::*member)(Elapsed...))
        : receiver_(receiver),
          call_([receiver, member](Ref&, [[maybe_unused]] float dt) { (receiver->*member)(Elapsed{dt}...); }) {
        nameAfter(member);
    }

    TimerCall(void (*function)()) : call_([function](Ref&, float) { function(); }) { nameAfter(function); }

    void operator()(Ref& owner, float dt) const { call_(owner, dt); }
    bool operator==(const TimerCall& other) const { return name_ == other.name_ && receiver_ == other.receiver_; }

private:
    template <class Pointer>
    void nameAfter(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof name_);
        std::memcpy(name_.data(), &pointer, sizeof pointer);
    }

    std::array<std::byte, 2 * sizeof(void*)> name_{};
    const void* receiver_ = nullptr;
    std::function<void(Ref&, float)> call_;
};

// Makes its call after `delay` and then `repeats` more times, `interval` apart, at most once in a tick.
class Timer : public Ref {
public:
    static constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

    Timer(TimerCall call, float interval, std::int64_t repeats, float delay);

    bool isPending(const TimerCall& call) const { return !isOver() && call_ == call; }
    bool isOver() const { return repeats_ < 0; }
    bool isOlderThan(const Timer& other) const { return serial_ < other.serial_; }

    // Lets time pass, and tells whether the timer is now due.
    bool gather(float dt);
    void fire(Ref& owner);
    void cancel() { repeats_ = -1; }

private:
    TimerCall call_;
    double interval_;
    std::int64_t repeats_;
    double untilDue_;
    float sinceFired_ = 0;
    std::uint64_t serial_;
};

}  // namespace engine
