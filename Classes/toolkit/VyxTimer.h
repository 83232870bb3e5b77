#pragma once

#include "engine/scene/Node.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// A node's timers under the toolkit's names.
struct VyxTimer {
    // Without an interval, the call comes every frame.
    static void VyxSchedule(Node* node, const TimerCall& selector, float interval = 0) {
        node->schedule(selector, interval);
    }
    // Once after `delay`, and then `repeat` more times.
    static void VyxSchedule(Node* node, const TimerCall& selector, float interval, unsigned repeat, float delay) {
        node->schedule(selector, interval, repeat, delay);
    }
    static void VyxScheduleOnce(Node* node, const TimerCall& selector, float delay) {
        node->scheduleOnce(selector, delay);
    }
    static void VyxUnschedule(Node* node, const TimerCall& selector) { node->unschedule(selector); }
    static void VyxUnscheduleAllSelectors(Node* node) { node->unscheduleAll(); }

    static void VyxPauseSchedulerAndActions(Node* node) { node->setPaused(true); }
    static void VyxResumeSchedulerAndActions(Node* node) { node->setPaused(false); }

    static void VyxScheduleUpdate(Node* node) { node->scheduleUpdate(); }
    static void VyxUnscheduleUpdate(Node* node) { node->unscheduleUpdate(); }
    static void VyxUpdate(Node* node, float dt) { node->update(dt); }
};

}  // namespace shopday
