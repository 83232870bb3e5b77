#pragma once

#include "engine/scene/Node.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// Has touches reach a widget's onTouchBegan(), onTouchMoved() and onTouchEnded(), without swallowing them.
template <class Widget>
TouchListener* listenOneByOne(Widget* widget) {
    auto* listener = widget->template listen<TouchListener>();
    listener->began = std::bind_front(&Widget::onTouchBegan, widget);
    listener->moved = std::bind_front(&Widget::onTouchMoved, widget);
    listener->ended = std::bind_front(&Widget::onTouchEnded, widget);
    return listener;
}

}  // namespace shopday
