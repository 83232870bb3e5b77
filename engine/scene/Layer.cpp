/*
 * Sets up window-sized nodes whose position is that of their bottom left corner, and a sheet that
 * draws itself as one tinted rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setSize(director().winSize());
    setAnchor({0.5f, 1});
    setIgnoresAnchor(true);
}

Layer::Layer() {
    setSize(director().winSize());
    setAnchor({0.5f, 0.5f});
    setIgnoresAnchor(true);
}

KeyListener* Layer::listenToKeys() {
    if (!keys_) {
        keys_ = listen<KeyListener>();
        keys_->released = [this](Key key) { handleKeyReleased(key); };
    }
    return keys_;
}

ColorLayer::ColorLayer(Color fill) {
    setColor(fill);
    // setColor() keeps the old opacity, so the fill's alpha needs a call of its own.
    setOpacity(fill.a);
}

void ColorLayer::draw(DrawList& list, const Transform& toCanvas, Color tint) const {
    list.addRect({}, toCanvas, size(), tint);
}

}  // namespace engine
