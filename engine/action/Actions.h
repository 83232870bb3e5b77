#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Easing.h"
#include "engine/scene/Node.h"

// Durations are seconds and angles are degrees, clockwise. Each action starts from the node as it finds it.
namespace engine {

// Moves and jumps on one node add up, with each other and with a position that is set meanwhile.
Action* moveTo(float duration, Point end);
Action* moveBy(float duration, Point offset);
Action* jumpTo(float duration, Point end, float height, int jumps);
Action* jumpBy(float duration, Point offset, float height, int jumps);

Action* scaleTo(float duration, float x, float y);
Action* scaleBy(float duration, float x, float y);
inline Action* scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }

// The short way round.
Action* rotateTo(float duration, float angle);
Action* rotateBy(float duration, float angle);

Action* fadeTo(float duration, std::uint8_t opacity);
inline Action* fadeIn(float duration) { return fadeTo(duration, 255); }
inline Action* fadeOut(float duration) { return fadeTo(duration, 0); }

struct Animation {
    std::vector<std::string> pictures;
    float secondsEach = 0;
};
// Shows the pictures in turn on a sprite, which keeps the last.
Action* animate(const Animation& animation);

Action* delay(float duration);
Action* show();
Action* hide();
Action* call(std::function<void()> function);
Action* callWithNode(std::function<void(Node*)> function);

Action* ease(Easing curve, Action* action);
Action* sequence(const std::vector<Action*>& steps);
// Side by side, for as long as the longest takes.
Action* spawn(const std::vector<Action*>& strands);
Action* repeat(Action* action, unsigned times);
// Run it on a node; it cannot be a part of another action.
Action* repeatForever(Action* action);

inline Action* sequence(std::convertible_to<Action*> auto... steps) { return sequence(std::vector<Action*>{steps...}); }
inline Action* spawn(std::convertible_to<Action*> auto... strands) { return spawn(std::vector<Action*>{strands...}); }

}  // namespace engine
