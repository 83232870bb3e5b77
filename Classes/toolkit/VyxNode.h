/*
 * Forwards the toolkit's calls to the engine's Node through static functions. The structs hold no
 * state: whatever is set lives in the subject, and a fetch reads it back from there. VyxWidget
 * inherits VyxNode and adds opacity, size and children, while VyxRotation and VyxPosition stand
 * apart, so that a helper can take just the groups that fit its kind of node. Subjects are used
 * without a check and must not be null.
 */
#pragma once

#include <algorithm>

#include "engine/scene/Node.h"
#include "toolkit/DesignFrame.h"

// The operations that the Vyx helpers have in common. Each takes its subject first.
namespace shopday {

// Of layers, buttons, button images and images.
struct VyxNode {
    static void applyPosition(Node* subject, float x, float y) { subject->setPosition({x, y}); }
    static void applyPositionX(Node* subject, float x) { subject->setX(x); }
    static void applyPositionY(Node* subject, float y) { subject->setY(y); }
    static float fetchPositionX(const Node* subject) { return subject->x(); }
    static float fetchPositionY(const Node* subject) { return subject->y(); }

    static void applyScale(Node* subject, float scale) { subject->setScale(scale); }
    static void applyScaleX(Node* subject, float scale) { subject->setScaleX(scale); }
    static void applyScaleY(Node* subject, float scale) { subject->setScaleY(scale); }
    // Answers with the x scale alone. After applyScaleX(2) and applyScaleY(3) it gives 2, so ask
    // for each axis where the two may differ.
    static float fetchScale(const Node* subject) { return subject->scaleX(); }
    static float fetchScaleX(const Node* subject) { return subject->scaleX(); }
    static float fetchScaleY(const Node* subject) { return subject->scaleY(); }

    static void applyAnchorPoint(Node* subject, float x, float y) { subject->setAnchor({x, y}); }
    static void applyHidden(Node* subject, bool hidden) { subject->setVisible(!hidden); }
    static void applyTag(Node* subject, int tag) { subject->setTag(tag); }
    static int fetchTag(const Node* subject) { return subject->tag(); }

    static void applyAction(Node* subject, Action* action) { subject->run(action); }
    static int fetchRunAction(const Node* subject) { return subject->runningActionCount(); }

    // `child` may be the subject itself, which then takes the z among its own siblings.
    static void applyReorder(Node* /*subject*/, Node* child, int z) { child->setLocalZ(z); }
};

// Of buttons, button images and images.
struct VyxWidget : VyxNode {
    using VyxNode::applyPosition;
    // Declaring this overload would hide the one with two floats, which is why the base's name is
    // brought in above. The coordinates are copied as they stand, without converting between the
    // parents of the two nodes.
    static void applyPosition(Node* subject, const Node* other) { subject->setPosition(other->position()); }

    // Alpha runs from 0 to 255, not from 0 to 1: an alpha of 0.5 would end up as 0.
    static void applyAlpha(Node* subject, float alpha) { subject->setOpacity(toByte(alpha)); }
    static float fetchAlpha(const Node* subject) { return subject->opacity(); }

    static void addObject(Node* subject, Node* child) { subject->addChild(child); }
    static float fetchWidth(const Node* subject) { return subject->size().width; }
    static float fetchHeight(const Node* subject) { return subject->size().height; }

    static void applyIgnoreAnchorePoint(Node* subject, bool ignore) { subject->setIgnoresAnchor(ignore); }
    static bool fetchIgnoreAnchorePoint(const Node* subject) { return subject->ignoresAnchor(); }

protected:
    // Clamps before the cast, because a float outside the byte's range has no defined conversion.
    // The fraction is cut off: 300 gives 255, 127.9 gives 127 and -3 gives 0.
    static std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); }
};

// Of all but button images.
struct VyxRotation {
    static void applyRotation(Node* subject, float degrees) { subject->setRotation(degrees); }
    static float fetchRotation(const Node* subject) { return subject->rotation(); }
};

// Of all but buttons.
struct VyxPosition {
    static Point fetchPosition(const Node* subject) { return subject->position(); }
};

}  // namespace shopday
