#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of one screen. It scales about the middle of its top edge, so squeezing it frees room at the bottom.
class Scene : public Node {
public:
    Scene();
};

// A window-sized sheet that holds other nodes and may take input.
class Layer : public Node {
public:
    Layer();

    // A switch for the layer's own touch handlers to consult. Off at first.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    // Has key releases reach handleKeyReleased(), once each however often this is called.
    KeyListener* listenToKeys();
    bool isKeyboardEnabled() const { return keys_ && keys_->enabled; }
    void setKeyboardEnabled(bool enabled) { listenToKeys()->enabled = enabled; }
    virtual void handleKeyReleased(Key /*key*/) {}
    virtual void keyBackClicked() {}

private:
    RefPtr<KeyListener> keys_;
    bool touchEnabled_ = false;
};

// Has touches reach the node's touchBegan(), touchMoved() and touchEnded(), without swallowing them.
template <class T>
TouchListener* listenToTouches(T* node) {
    auto* listener = node->template listen<TouchListener>();
    listener->began = [node](const Touch& touch) { return node->touchBegan(touch); };
    listener->moved = [node](const Touch& touch) { node->touchMoved(touch); };
    listener->ended = [node](const Touch& touch) { node->touchEnded(touch); };
    return listener;
}

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill);

    void draw(DrawList& list, const Transform& toCanvas, Color tint) const override;
};

}  // namespace engine
