/*
 * Plays keyframed animations on a figure of bones and draws the pictures they carry. An update
 * moves the tracks on, which writes sampled values into local poses, and then placeBones() works
 * out the world poses that draw() uses. Bones match the joints of the shared data by index, and
 * cues point into that data, which the skeleton keeps alive.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

// Before the first keyframe and after the last, the value is theirs. Without any it is left alone.
template <class Value>
void sample(const std::vector<SkeletonData::Keyframe<Value>>& keys, float time, Value& value) {
    if (keys.empty()) return;
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonData::Keyframe<Value>::time);
    if (next == keys.begin() || next == keys.end()) {
        value = (next == keys.begin() ? keys.front() : keys.back()).value;
        return;
    }
    // `next` is strictly later than `time` and `last` is not, so the division is never by zero,
    // even where two keys share a time. From 10 at time 0 to 20 at time 2, time 0.5 gives 12.5.
    const auto& last = *std::prev(next);
    value = last.value + (next->value - last.value) * ((time - last.time) / (next->time - last.time));
}

Pose carriedBy(const Pose& parent, const Pose& child) {
    // A scale negative on one axis mirrors the child, which then turns the other way: a parent at
    // 30 and a child at 10 give 20. Negative on both, it cancels out.
    const bool mirrored = parent.scale.x * parent.scale.y < 0;
    return {parent.transform()(child.position),
            parent.rotation + (mirrored ? -child.rotation : child.rotation),
            {parent.scale.x * child.scale.x, parent.scale.y * child.scale.y}};
}

}  // namespace

Skeleton* Skeleton::create(std::shared_ptr<const SkeletonData> data) {
    return data ? make<Skeleton>(std::move(data)) : nullptr;
}

// The size comes from the member, as the parameter has been moved from by then, so `data_` has to
// stay declared before `bones_`.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)), bones_(data_->bones.size()) {
    resetPose();
    // Timers fire oldest first, so whatever follows a bone finds it already moved.
    scheduleUpdate();
}

const Bone* Skeleton::bone(const std::string& name) const {
    const auto index = data_->indexOf(name);
    return index ? &bones_[*index] : nullptr;
}

void Skeleton::resetPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].local = data_->bones[i].setup;
    placeBones();
}

void Skeleton::play(int track, const std::string& animation, bool loop) {
    if (const auto* clip = clipNamed(animation)) tracks_[track] = {{{clip, loop}}};
}

void Skeleton::queue(int track, const std::string& animation, bool loop) {
    // On a track without cues this one becomes the first and plays from the next update.
    if (const auto* clip = clipNamed(animation)) tracks_[track].cues.push_back({clip, loop});
}

const SkeletonData::Clip* Skeleton::clipNamed(const std::string& name) const {
    const auto entry = data_->animations.find(name);
    if (entry != data_->animations.end()) return &entry->second;
    logError("the skeleton has no animation %s", name.c_str());
    return nullptr;
}

void Skeleton::update(float dt) {
    // The map runs from low tracks to high, so a higher one writes last.
    for (auto& entry : tracks_) advance(entry.second, dt);
    placeBones();
}

void Skeleton::advance(Track& track, float dt) {
    track.time += dt;
    // One long step may outlast several short clips. Time left over carries on: at 0.9 of a clip
    // of 1, a step of 0.3 starts the next at 0.2.
    while (track.cues.size() > 1 && track.time >= track.cues.front().clip->duration - kClockTolerance) {
        // The next animation may not move the same bones, and they are to stay where this one ends.
        const SkeletonData::Clip& finished = *track.cues.front().clip;
        strike(finished, finished.duration);
        track.time -= finished.duration;
        track.cues.pop_front();
    }
    const Cue& playing = track.cues.front();
    const double duration = playing.clip->duration;
    // A clip of zero length must not reach fmod, which would give NaN.
    track.time = playing.loop && duration > 0 ? std::fmod(track.time, duration) : std::min(track.time, duration);
    strike(*playing.clip, static_cast<float>(track.time));
}

void Skeleton::strike(const SkeletonData::Clip& clip, float time) {
    for (const SkeletonData::Motion& motion : clip.motions) {
        Pose& pose = bones_[motion.bone].local;
        sample(motion.position, time, pose.position);
        sample(motion.rotation, time, pose.rotation);
        sample(motion.scale, time, pose.scale);
    }
}

void Skeleton::placeBones() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const auto parent = data_->bones[i].parent;
        // One pass will do: the parser takes only parents listed earlier, so their world pose is
        // already new.
        bones_[i].world = parent ? carriedBy(bones_[*parent].world, bones_[i].local) : bones_[i].local;
    }
}

void Skeleton::draw(DrawList& list, const Transform& toCanvas, Color tint) const {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonData::Joint& joint = data_->bones[i];
        if (!joint.picture.texture) continue;
        const Size size = joint.picture.rect.size;
        const Size whole = joint.picture.texture->size();
        const Transform toUv = Transform::of({}, 0, {1 / whole.width, 1 / whole.height});
        // Puts the pivot on the bone: a picture of 40 by 20 with pivot (0.5, 0.5) starts at (-20,
        // -10).
        const Transform toBone{.origin = {-joint.pivot.x * size.width, -joint.pivot.y * size.height}};
        list.addRect({joint.picture.texture}, toCanvas * bones_[i].world.transform() * toBone, size, tint,
                     toUv(joint.picture.rect));
    }
}

}  // namespace engine
