#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// A child of a skeleton that sticks to one of its bones. If it outlives the skeleton, it stays where it is.
class BoneFollowerSprite : public Sprite {
public:
    // Both add the sprite to the skeleton. Null when the picture cannot be had.
    static BoneFollowerSprite* create(const char* file, Skeleton* skeleton);
    static BoneFollowerSprite* create(const char* file, const Rect& rect, Skeleton* skeleton);
    static BoneFollowerSprite* create() { return make<BoneFollowerSprite>(); }

    virtual bool initWithFile(const char* file, Skeleton* skeleton);
    virtual bool initWithFile(const char* file, const Rect& rect, Skeleton* skeleton);

    // After a name that the skeleton lacks, the sprite follows nothing. Offsets that are not given stay as they are.
    void AttachBone(const char* name);
    void AttachBone(const char* name, float x, float y);
    void AttachBone(const char* name, float x, float y, float rotation, float scaleX, float scaleY);

    Skeleton* getSkeletonNode() const { return skeletonNode.lock().get(); }
    const Bone* GetBone() const { return skeletonNode.expired() ? nullptr : bone; }

    float GetOffsetX() const { return offsetX; }
    float GetOffsetY() const { return offsetY; }
    float GetOffsetRotation() const { return offsetRotation; }
    float GetOffsetScaleX() const { return offsetScaleX; }
    float GetOffsetScaleY() const { return offsetScaleY; }
    void SetOffsetPosition(float x, float y);
    void SetOffsetRotation(float degrees) { offsetRotation = degrees; }
    void SetOffsetScaleX(float offset) { offsetScaleX = offset; }
    void SetOffsetScaleY(float offset) { offsetScaleY = offset; }

    void CanUpdateScaling(bool follow) { followScaling = follow; }
    void CanUpdateRotation(bool follow) { followRotation = follow; }
    void CanUpdatePosition(bool follow) { followPosition = follow; }
    bool GetAttachedScaling() const { return followScaling; }
    bool GetAttachedRotation() const { return followRotation; }
    bool GetAttachedPosition() const { return followPosition; }

    // These are only kept for the owner; the sprite does not act on them.
    int GetTrack() const { return track; }
    void SetTrack(int number) { track = number; }
    bool GetForcedVisibility() const { return forcedVisibility; }
    void SetForcedVisibility(bool forced) { forcedVisibility = forced; }
    void ExcludedAnimationInList(const char* name);

    void update(float dt) override;

private:
    int track = 0;
    std::weak_ptr<Skeleton> skeletonNode;
    std::string attachedBoneName;
    float offsetX = 0;
    float offsetY = 0;
    float offsetScaleX = 0;
    float offsetScaleY = 0;
    float offsetRotation = 0;
    bool followScaling = true;
    bool followRotation = true;
    bool followPosition = true;
    bool forcedVisibility = false;
    std::vector<std::string> excludedAnimations;
    const Bone* bone = nullptr;  // dangles once the skeleton has gone; read it through GetBone()
};

}  // namespace shopday
