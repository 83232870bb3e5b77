#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/VyxNode.h"

namespace shopday {

struct VyxLayer : VyxNode, VyxRotation, VyxPosition {
    static Layer* layerAdd(Node* parent);
    // A sheet of one colour, of the window's size unless told otherwise. Only the low byte of each channel counts.
    static ColorLayer* layerAdd(Node* parent, int r, int g, int b, int a);
    static ColorLayer* layerAdd(Node* parent, int r, int g, int b, int a, float width, float height);

    static void applyContentSize(Layer* layer, float width, float height) { layer->setSize({width, height}); }
    // True while the layer is visible, in spite of its name.
    static bool checkHidden(const Layer* layer) { return layer->isVisible(); }
    static bool checkTouchEnabled(const Layer* layer) { return layer->isTouchEnabled(); }
    static Point VyxconvertToNodeSpace(const Layer* layer, Point inWorld) { return layer->toLocal(inWorld); }
};

}  // namespace shopday
