/*
 * Offers each touch to the single-finger listeners first, then passes those that were not
 * swallowed to the multi-touch listeners as one group. What the beginning of a touch settles, its
 * takers and whether it was swallowed, stays in fingers_ until the touch ends or is cancelled, and
 * the later phases go by that record. The loops run over their own lists of counted references, so
 * a handler can change the stage meanwhile.
 */
#include "engine/input/Dispatcher.h"

namespace engine {
namespace {

// Asked when the listener's turn comes, so one that an earlier handler has switched off is passed
// over.
template <class Kind>
Kind* listeningAs(Listener* listener) {
    return listener->isListening() ? dynamic_cast<Kind*>(listener) : nullptr;
}

template <class Kind>
const auto& laterHandler(const Kind& listener, TouchPhase phase) {
    if (phase == TouchPhase::Moved) return listener.moved;
    return phase == TouchPhase::Ended ? listener.ended : listener.cancelled;
}

}  // namespace

void Dispatcher::dispatch(TouchPhase phase, std::span<const Touch> touches) {
    const bool begins = phase == TouchPhase::Began;
    if (!enabled_ && (begins || phase == TouchPhase::Moved)) return;

    std::vector<Touch> left;
    for (Touch touch : touches) {
        if (begins ? begin(touch) : follow(phase, touch)) left.push_back(touch);
    }
    if (left.empty()) return;

    for (const auto& candidate : audience_()) {
        const auto* listener = listeningAs<MultiTouchListener>(candidate);
        if (!listener) continue;
        if (const auto& handler = begins ? listener->began : laterHandler(*listener, phase)) handler(left);
    }
}

bool Dispatcher::begin(Touch& touch) {
    // The platform has lost the end of this finger's last touch.
    if (fingers_.contains(touch.finger)) dispatch(TouchPhase::Cancelled, {&touch, 1});

    touch.previousLocation = touch.location;
    Finger finger{touch.location};
    for (const auto& candidate : audience_()) {
        auto* listener = listeningAs<TouchListener>(candidate);
        if (!listener || !listener->began || !listener->began(touch)) continue;
        finger.takers.emplace_back(listener);
        // Taking a touch without swallowing it lets the search go on, so a finger can have several
        // takers, of which only the last can swallow.
        finger.swallowed = listener->swallows;
        if (finger.swallowed) break;
    }
    // Stored even without takers, because follow drops a finger it has no record of, and the
    // multi-touch listeners would then miss its moves and its end.
    return !(fingers_[touch.finger] = std::move(finger)).swallowed;
}

bool Dispatcher::follow(TouchPhase phase, Touch& touch) {
    const auto entry = fingers_.find(touch.finger);
    if (entry == fingers_.end()) return false;
    touch.previousLocation = std::exchange(entry->second.location, touch.location);
    // The copy keeps the takers alive past the erase, and the loop intact if a handler causes
    // another dispatch.
    const Finger finger = entry->second;
    if (phase != TouchPhase::Moved) fingers_.erase(entry);

    for (const auto& listener : finger.takers) {
        const auto& handler = laterHandler(*listener, phase);
        if (handler && listener->isListening()) handler(touch);
    }
    return !finger.swallowed;
}

void Dispatcher::releaseKey(Key key) {
    if (!enabled_) return;
    for (const auto& candidate : audience_()) {
        const auto* listener = listeningAs<KeyListener>(candidate);
        if (listener && listener->released) listener->released(key);
    }
}

}  // namespace engine
