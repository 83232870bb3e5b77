#pragma once

#include "engine/action/Actions.h"
#include "toolkit/VyxArray.h"

// The engine's actions under the toolkit's names. Each of these makes an action; none runs it.
namespace shopday {

struct VyxMoveBy {
    static Action* applyMove(float duration, float x, float y) { return moveBy(duration, {x, y}); }
};

struct VyxMoveTo {
    static Action* applyMove(float duration, float x, float y) { return moveTo(duration, {x, y}); }
};

template <Action* (*jump)(float, Point, float, int)>
struct VyxJump {
    static Action* applyJump(float duration, float x, float y, float height, int jumps) {
        return jump(duration, {x, y}, height, jumps);
    }
};
using VyxJumpBy = VyxJump<jumpBy>;
using VyxJumpTo = VyxJump<jumpTo>;

template <Action* (*scale)(float, float, float)>
struct VyxScale {
    static Action* applyScale(float duration, float both) { return scale(duration, both, both); }
    static Action* applyScale(float duration, float x, float y) { return scale(duration, x, y); }
};
using VyxScaleBy = VyxScale<scaleBy>;
using VyxScaleTo = VyxScale<scaleTo>;

struct VyxRotateBy {
    static Action* applyRotate(float duration, float angle) { return rotateBy(duration, angle); }
};
// In spite of its name, it too turns by the angle.
using VyxRotateTo = VyxRotateBy;

struct VyxFadeIn {
    static Action* applyFadeIn(float duration) { return fadeIn(duration); }
};

struct VyxFadeOut {
    static Action* applyFadeOut(float duration) { return fadeOut(duration); }
};

struct VyxFadeTo {
    static Action* applyFade(float duration, std::uint8_t opacity) { return fadeTo(duration, opacity); }
};

struct VyxHide {
    static Action* create() { return hide(); }
};

struct VyxShow {
    static Action* create() { return show(); }
};

struct VyxDelayTime {
    static Action* applyDelayTime(float duration) { return delay(duration); }
};

struct VyxFrameAnimation {
    static Action* applyFrame(float secondsEach, const std::vector<std::string>& files) {
        return animate({files, secondsEach});
    }
};

// Actions made of others. A list of them ends at its first null.

template <Action* (*combine)(const std::vector<Action*>&)>
struct VyxCombination {
    static Action* applyWithTwoActions(Action* one, Action* other) { return combine({one, other}); }
    static Action* applyWithVariableList(Action* first, std::va_list more) {
        return combine(upToFirstNull(first, more));
    }
};

struct VyxSequence : VyxCombination<sequence> {
    static Action* applySequence(std::convertible_to<Action*> auto... steps) {
        return sequence(upToFirstNull<Action>({steps...}));
    }
};

struct VyxSpawn : VyxCombination<spawn> {
    static Action* applySpawn(std::convertible_to<Action*> auto... strands) {
        return spawn(upToFirstNull<Action>({strands...}));
    }
};

struct VyxRepeat {
    static Action* applyRepeat(Action* action, unsigned times) { return repeat(action, times); }
};

struct VyxRepeatForever {
    static Action* applyRepeatForever(Action* action) { return repeatForever(action); }
};

// Easings.

template <float (*curve)(float)>
struct VyxEaseBack {
    static Action* applyAction(Action* action) { return ease(curve, action); }
};
using VyxEaseBackIn = VyxEaseBack<backIn>;
using VyxEaseBackOut = VyxEaseBack<backOut>;
using VyxEaseBackInOut = VyxEaseBack<backInOut>;

struct VyxEaseIn {
    static Action* applyEaseIn(Action* action, float rate) { return ease(powerIn(rate), action); }
};

struct VyxEaseOut {
    static Action* applyEaseOut(Action* action, float rate) { return ease(powerOut(rate), action); }
};

struct VyxEaseInOut {
    static Action* applyEaseInOut(Action* action, float rate) { return ease(powerInOut(rate), action); }
};

struct VyxEaseElasticIn {
    static Action* applyEaseElasticIn(Action* action, float period = kElasticPeriod) {
        return ease(elasticIn(period), action);
    }
};

struct VyxEaseElasticOut {
    static Action* applyEaseElasticOut(Action* action, float period = kElasticPeriod) {
        return ease(elasticOut(period), action);
    }
};

struct VyxEaseElasticInOut {
    static Action* applyEaseElasticInOut(Action* action, float period = kElasticPeriod) {
        return ease(elasticInOut(period), action);
    }
};

struct VyxEaseBounceIn {
    static Action* applyEaseBounceIn(Action* action) { return ease(bounceIn, action); }
};

struct VyxEaseBounceOut {
    static Action* applyEaseBounceOut(Action* action) { return ease(bounceOut, action); }
};

struct VyxEaseBounceInOut {
    static Action* applyEaseBounceInOut(Action* action) { return ease(bounceInOut, action); }
};

// Calls of a member of `target`, which must outlive the action. The node passed is the one that runs the action.

struct VyxCallFunc {
    static Action* create(auto* target, auto selector) {
        return call([=] { (target->*selector)(); });
    }
};

struct VyxCallFuncN {
    static Action* create(auto* target, auto selector) {
        return callWithNode([=](Node* node) { (target->*selector)(node); });
    }
};

struct VyxCallFuncND {
    static Action* create(auto* target, auto selector, void* data) {
        return callWithNode([=](Node* node) { (target->*selector)(node, data); });
    }
};

struct VyxCallFuncO {
    // The action keeps `object` alive.
    static Action* create(auto* target, auto selector, Ref* object) {
        return call([=, held = RefPtr<Ref>(object)] { (target->*selector)(held.get()); });
    }
};

}  // namespace shopday
