#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct Bone {
    Pose local;  // in its parent's space
    Pose world;  // in the skeleton node's space. Scales multiply axis by axis, so no bone is ever sheared.
};

// A figure of jointed pictures. Each track plays one animation at a time; where two move the same thing, the higher
// track wins. What no animation moves stays as it was left.
class Skeleton : public Node {
public:
    // Null without data.
    static Skeleton* create(std::shared_ptr<const SkeletonData> data);
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    // Null when there is none of that name. A bone lives as long as its skeleton.
    const Bone* bone(const std::string& name) const;
    // Does not keep the skeleton alive, and expires with it.
    std::weak_ptr<Skeleton> watch() const { return self_; }

    // Back to the setup pose. The tracks play on.
    void resetPose();
    // Replaces all that the track plays or has queued. In both, an unknown name is an error and changes nothing.
    void play(int track, const std::string& animation, bool loop);
    // Follows all that the track has so far; one that loops gives way at the end of its round.
    void queue(int track, const std::string& animation, bool loop);

    void update(float dt) override;
    void draw(DrawList& list, const Transform& toCanvas, Color tint) const override;

private:
    struct Cue {
        const SkeletonData::Clip* clip;
        bool loop;
    };
    struct Track {
        std::deque<Cue> cues;  // never empty; the first is playing
        double time = 0;       // within its current round
    };

    const SkeletonData::Clip* clipNamed(const std::string& name) const;
    void advance(Track& track, float dt);
    void strike(const SkeletonData::Clip& clip, float time);
    void placeBones();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::map<int, Track> tracks_;
    std::shared_ptr<Skeleton> self_{this, [](Skeleton*) {}};
};

}  // namespace engine
