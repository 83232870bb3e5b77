#pragma once

#include <map>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

// Hands touches and keys to the listeners, front to back. A handler may add or remove any listener or node.
class Dispatcher : public Service<Dispatcher> {
public:
    using Audience = std::vector<RefPtr<Listener>>;

    // `audience` tells who is on stage now, the frontmost first.
    explicit Dispatcher(std::function<Audience()> audience) : audience_(std::move(audience)) {}

    // While it is off, nothing new begins or moves; a touch under way still ends, so that nothing stays held.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void dispatch(TouchPhase phase, std::span<const Touch> touches);
    void releaseKey(Key key);

private:
    struct Finger {
        Point location;
        std::vector<RefPtr<TouchListener>> takers;
        bool swallowed = false;
    };

    // Both answer whether the touch is left for the multi-touch listeners.
    bool begin(Touch& touch);
    bool follow(TouchPhase phase, Touch& touch);

    std::function<Audience()> audience_;
    std::map<int, Finger> fingers_;
    bool enabled_ = true;
};

inline Dispatcher& dispatcher() { return Dispatcher::current(); }

}  // namespace engine
