#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

enum class Screen { Home, Levels, Shopping, Recycling, FruitCutting, Cleaning };

// Builds the screen afresh, and has it replace the running one from the next frame on.
void showScreen(Screen screen);

// The base of a screen's layer class T, which builds itself in init().
template <class T, class Base = Layer>
class SceneEntry : public Base {
public:
    using Base::Base;

    // Null when the layer cannot be built.
    static T* create() { return build<T>(); }

    // A new scene that holds a new T, or nothing if that cannot be built.
    static Scene* scene() {
        auto* scene = make<Scene>();
        scene->addChild(create());
        return scene;
    }
};

// The debug line with which the screens note where a finger was lifted.
void logTouchEnd(Point point);

}  // namespace shopday
