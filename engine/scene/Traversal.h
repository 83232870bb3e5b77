#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/input/Dispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

// Draws `root` and all below it, back to front. `toCanvas` maps the space that `root` stands in.
void drawTree(const Node& root, DrawList& list, const Transform& toCanvas);

// The listeners of `root` and of all below it, visible or not, front to back.
Dispatcher::Audience audienceOf(const Node& root);

}  // namespace engine
