#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// Cues an animation on a skeleton's main track, and takes no time. Any node may run it. It does not keep the
// skeleton alive, and does nothing once that has gone.
template <class Self>
class SkeletonCue : public Action {
public:
    static Self* create(Skeleton* skeleton, const std::string& animation, bool loop) {
        auto* action = make<Self>();
        return action->initWithAniamtion(skeleton, animation, loop) ? action : nullptr;
    }

    bool initWithAniamtion(Skeleton* skeleton, const std::string& animation, bool loop) {
        skeleton_ = skeleton ? skeleton->watch() : std::weak_ptr<Skeleton>{};
        animation_ = animation;
        loop_ = loop;
        return true;
    }

    Action* clone() const override { return create(skeleton_.lock().get(), animation_, loop_); }

protected:
    static constexpr int kMainTrack = 0;

    std::weak_ptr<Skeleton> skeleton_;
    std::string animation_;
    bool loop_ = false;
};

// Starts the animation at once, from the setup pose.
class SetSkeletonAnimation : public SkeletonCue<SetSkeletonAnimation> {
public:
    void update(float /*progress*/) override {
        if (const auto skeleton = skeleton_.lock()) {
            skeleton->resetPose();
            skeleton->play(kMainTrack, animation_, loop_);
        }
    }
};

// Queues the animation after whatever plays.
class AddSkeletonAnimation : public SkeletonCue<AddSkeletonAnimation> {
public:
    void update(float /*progress*/) override {
        if (const auto skeleton = skeleton_.lock()) skeleton->queue(kMainTrack, animation_, loop_);
    }
};

}  // namespace shopday
