/*
 * Queues touches in order of arrival, folding a move into one already waiting where the finger's
 * own order of press, move and release allows it.
 */
#include "desktop/TouchQueue.h"

#include <algorithm>

namespace desktop {

using engine::Touch;
using engine::TouchPhase;

void TouchQueue::add(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Moved) {
        // The newer place overwrites the old one where it stands in the queue, even if another
        // finger's press has been queued since.
        if (Touch* pending = pendingMoveOf(touch.finger)) {
            *pending = touch;
            return;
        }
        if (!events_.empty() && events_.back().phase == TouchPhase::Moved) {
            events_.back().touches.push_back(touch);
            return;
        }
    }
    events_.push_back({phase, {touch}});
}

Touch* TouchQueue::pendingMoveOf(int finger) {
    for (auto event = events_.rbegin(); event != events_.rend(); ++event) {
        const auto touch = std::ranges::find(event->touches, finger, &Touch::finger);
        // The newest event with this finger decides. If that is a press or release, an earlier
        // move must stay as it is and the new one is queued behind it.
        if (touch != event->touches.end()) return event->phase == TouchPhase::Moved ? &*touch : nullptr;
    }
    return nullptr;
}

}  // namespace desktop
