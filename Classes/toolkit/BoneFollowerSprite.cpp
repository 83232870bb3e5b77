/*
 * Copies a bone's pose to a sprite on each update, with offsets added. create() loads the picture
 * and makes the sprite a child of the skeleton, AttachBone() looks the bone up by name, and
 * update() then does the following. The skeleton is held weakly, so GetBone() gives null once it
 * has gone and update() leaves the sprite alone.
 */
#include "toolkit/BoneFollowerSprite.h"

#include "engine/core/Log.h"

namespace shopday {
namespace {

// With a null skeleton the sprite is still returned, but it has no parent until the caller adds
// it.
BoneFollowerSprite* addedToItsSkeleton(BoneFollowerSprite* sprite) {
    if (Skeleton* skeleton = sprite->getSkeletonNode()) skeleton->addChild(sprite);
    return sprite;
}

}  // namespace

BoneFollowerSprite* BoneFollowerSprite::create(const char* file, Skeleton* skeleton) {
    auto* sprite = create();
    return sprite->initWithFile(file, skeleton) ? addedToItsSkeleton(sprite) : nullptr;
}

BoneFollowerSprite* BoneFollowerSprite::create(const char* file, const Rect& rect, Skeleton* skeleton) {
    auto* sprite = create();
    return sprite->initWithFile(file, rect, skeleton) ? addedToItsSkeleton(sprite) : nullptr;
}

bool BoneFollowerSprite::initWithFile(const char* file, Skeleton* skeleton) {
    if (!file) logDebug("Invalid filename for sprite");
    if (!file || !Sprite::initWithFile(file)) return false;
    skeletonNode = skeleton ? skeleton->watch() : std::weak_ptr<Skeleton>{};
    // A bone found earlier may belong to another skeleton, so AttachBone() must be called again
    // after this.
    bone = nullptr;
    scheduleUpdate();
    return true;
}

// Loads the whole picture first, then narrows the frame to the rectangle on the same texture.
bool BoneFollowerSprite::initWithFile(const char* file, const Rect& rect, Skeleton* skeleton) {
    if (!initWithFile(file, skeleton)) return false;
    setFrame({frame().texture, rect});
    return true;
}

void BoneFollowerSprite::AttachBone(const char* name) {
    const Skeleton* skeleton = getSkeletonNode();
    attachedBoneName = name ? name : "";
    bone = skeleton ? skeleton->bone(attachedBoneName) : nullptr;
    if (!bone) logDebug("Argument must be non-NULL, Can not find Bone");
}

void BoneFollowerSprite::AttachBone(const char* name, float x, float y) {
    AttachBone(name);
    SetOffsetPosition(x, y);
}

void BoneFollowerSprite::AttachBone(const char* name, float x, float y, float rotation, float scaleX, float scaleY) {
    AttachBone(name, x, y);
    offsetRotation = rotation;
    offsetScaleX = scaleX;
    offsetScaleY = scaleY;
}

void BoneFollowerSprite::SetOffsetPosition(float x, float y) {
    offsetX = x;
    offsetY = y;
}

void BoneFollowerSprite::ExcludedAnimationInList(const char* name) {
    const Skeleton* skeleton = getSkeletonNode();
    // The name is kept even if the skeleton has no such animation; the check below only logs.
    const std::string& animation = excludedAnimations.emplace_back(name ? name : "");
    if (!skeleton || !skeleton->data().animations.contains(animation)) logDebug("Invalid Animation Name");
}

void BoneFollowerSprite::update(float /*dt*/) {
    const Bone* followed = GetBone();
    if (!followed) return;
    // A bone scaled 1 by 1.5 with scale offsets of 0.2 and 0 gives the sprite a scale of 1.5 by
    // 1.2. A bone turned by 30 with a rotation offset of 10 gives -20. The position offset is
    // added as it is, without being turned or scaled with the bone.
    const Pose& pose = followed->world;
    // The axes cross, and callers choose their offsets for that.
    if (followScaling) setScale(pose.scale.y + offsetScaleY, pose.scale.x + offsetScaleX);
    if (followRotation) setRotation(offsetRotation - pose.rotation);
    if (followPosition) setPosition(pose.position + Point{offsetX, offsetY});
}

}  // namespace shopday
