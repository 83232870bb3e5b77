#pragma once

#include <functional>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// One finger on the screen, in the window's design units.
struct Touch {
    int finger = 0;
    Point location;
    Point previousLocation;  // filled in by the dispatcher
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Key codes as the platform numbers them. Only this one has a meaning.
enum class Key { Back = 6 };

// Belongs to a node, and hears input only while that node is on stage. Any handler may be left empty.
class Listener : public Ref {
public:
    bool isListening() const { return enabled && onStage; }

    bool enabled = true;
    bool onStage = false;  // kept by the node
};

// Hears each finger on its own. `began` answers whether the listener takes the touch and hears the rest of it.
class TouchListener : public Listener {
public:
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved, ended, cancelled;
    bool swallows = false;  // whether a touch it takes is kept from the listeners behind it
};

// Hears together all the fingers of one event that nobody has swallowed.
class MultiTouchListener : public Listener {
public:
    std::function<void(std::span<const Touch>)> began, moved, ended, cancelled;
};

class KeyListener : public Listener {
public:
    std::function<void(Key)> released;
};

}  // namespace engine
