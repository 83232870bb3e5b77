#include "toolkit/VyxLayer.h"

namespace shopday {

Layer* VyxLayer::layerAdd(Node* parent) {
    auto* layer = make<Layer>();
    parent->addChild(layer);
    return layer;
}

ColorLayer* VyxLayer::layerAdd(Node* parent, int r, int g, int b, int a) {
    const auto lowByte = [](int value) { return static_cast<std::uint8_t>(value); };
    auto* layer = make<ColorLayer>(Color{lowByte(r), lowByte(g), lowByte(b), lowByte(a)});
    parent->addChild(layer);
    return layer;
}

ColorLayer* VyxLayer::layerAdd(Node* parent, int r, int g, int b, int a, float width, float height) {
    ColorLayer* layer = layerAdd(parent, r, g, b, a);
    applyContentSize(layer, width, height);
    return layer;
}

}  // namespace shopday
