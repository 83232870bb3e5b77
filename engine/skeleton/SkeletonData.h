#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

// A skeleton is read from two JSON files. The atlas file names rectangles of one picture, each as x, y, width and
// height in pixels from the top left corner:
//
//     {"picture": "cat.png", "regions": {"trunk": [0, 0, 80, 60], "tail": [80, 0, 50, 12]}}
//
// The skeleton file lists the bones in their setup pose, parents before children, and the animations:
//
//     {"bones": [{"name": "body", "position": [0, 30], "region": "trunk"},
//                {"name": "tail", "parent": "body", "position": [35, 10], "rotation": 40, "scale": [1, 1],
//                 "region": "tail", "pivot": [0, 0.5]}],
//      "animations": {"wag": {"tail": [{"time": 0, "rotation": 40}, {"time": 0.5, "rotation": 80}]}}}
//
// A bone needs only its name. Its region is drawn in front of those of earlier bones, with the pivot (in shares of
// the region, its middle unless given) on the bone. An animation gives some bones keyframes, in order of time, each
// with any of position, rotation and scale. These replace the bone's own, and change evenly from one to the next.
namespace engine {

struct Pose {
    Point position;
    float rotation = 0;  // degrees, counter-clockwise: the other way round than a node's
    Point scale{1, 1};

    Transform transform() const { return Transform::of(position, -rotation, scale); }
};

// What all skeletons of one kind share.
struct SkeletonData {
    struct Joint {
        std::string name;
        std::optional<std::size_t> parent;
        Pose setup;
        SpriteFrame picture;
        Point pivot;
    };

    template <class Value>
    struct Keyframe {
        float time = 0;
        Value value{};
    };

    // What an animation does to one bone.
    struct Motion {
        std::size_t bone = 0;
        std::vector<Keyframe<Point>> position;
        std::vector<Keyframe<float>> rotation;
        std::vector<Keyframe<Point>> scale;
    };

    struct Clip {
        std::vector<Motion> motions;
        float duration = 0;  // the time of its last keyframe
    };

    // Null, with an error that names the file, when one is missing or malformed.
    static std::shared_ptr<const SkeletonData> read(const std::string& skeletonFile, const std::string& atlasFile);

    std::optional<std::size_t> indexOf(const std::string& boneName) const;

    std::vector<Joint> bones;
    std::map<std::string, Clip> animations;
};

}  // namespace engine
