/*
 * Flattens a node tree into a list in drawing order, then draws it or gathers its listeners. Both
 * walks use inDrawingOrder() and then sort by global z, so listeners of what lies in front come
 * first in the audience.
 */
#include "engine/scene/Traversal.h"

#include <algorithm>

namespace engine {
namespace {

struct Placed {
    const Node* node;
    Transform toCanvas;
    Color tint;
};

// Visits a node in its place among its children: behind all but those of negative z.
void inDrawingOrder(const Node& node, const auto& visitSelf, const auto& visitChild) {
    // Counts on children sorted by local z, since the first loop stops at the first that is not
    // negative. With -1, 0 and 2 the order is -1, the node, 0, 2.
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->localZ() < 0; ++child) visitChild(**child);
    visitSelf();
    for (; child != node.children().end(); ++child) visitChild(**child);
}

void sortByGlobalZ(std::vector<Placed>& nodes) {
    const auto globalZ = [](const Placed& placed) { return placed.node->globalZ(); };
    // Stable, so that nodes of equal global z keep their order in the tree.
    if (!std::ranges::is_sorted(nodes, {}, globalZ)) std::ranges::stable_sort(nodes, {}, globalZ);
}

void collectShown(const Node& node, const Transform& parentToCanvas, Color parentTint, std::vector<Placed>& shown) {
    if (!node.isVisible()) return;
    const Placed placed{&node, parentToCanvas * node.toParent(), parentTint * node.color()};
    // Leaving here drops the whole subtree, whose transforms would all be flat too.
    if (placed.toCanvas.isFlat()) return;
    const Color childTint = node.tintsChildren() ? placed.tint : kWhite;
    inDrawingOrder(
        node, [&] { shown.push_back(placed); },
        [&](const Node& child) { collectShown(child, placed.toCanvas, childTint, shown); });
}

void collectListening(const Node& node, std::vector<Placed>& listening) {
    inDrawingOrder(
        node,
        [&] {
            if (!node.listeners().empty()) listening.push_back({&node});
        },
        [&](const Node& child) { collectListening(child, listening); });
}

}  // namespace

void drawTree(const Node& root, DrawList& list, const Transform& toCanvas) {
    std::vector<Placed> shown;
    collectShown(root, toCanvas, kWhite, shown);
    sortByGlobalZ(shown);
    for (const Placed& placed : shown) placed.node->draw(list, placed.toCanvas, placed.tint);
}

Dispatcher::Audience audienceOf(const Node& root) {
    std::vector<Placed> listening;
    collectListening(root, listening);
    sortByGlobalZ(listening);

    Dispatcher::Audience audience;
    for (const Placed& placed : listening) {
        audience.insert(audience.end(), placed.node->listeners().begin(), placed.node->listeners().end());
    }
    // Reverses the listeners within each node as well: the last in a node's list comes first.
    std::ranges::reverse(audience);
    return audience;
}

}  // namespace engine
