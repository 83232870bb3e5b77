/*
 * Builds a tiny skeleton of known measurements, so that tests can work out where each bone has to
 * be. The files go into the stage's own folder and must be written before the skeleton is read by
 * name.
 */
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "support/Stage.h"

namespace shopday {

// Writes "puppet.json", "puppet.atlas" and "puppet.png": a body with an arm, whose hand holds a red stick of 20 x 10.
inline void writePuppet(const Stage& stage) {
    Image picture{40, 20, std::vector<Color>(800, kWhite)};
    // Fills columns 20 to 39 of rows 10 to 19, the region that the atlas calls "stick". The first
    // red pixel has the index 10 * 40 + 20 = 420.
    for (int row = 10; row < 20; ++row) std::fill_n(&picture.pixels[row * 40 + 20], 20, kRed);
    graphics().saveImage(picture, stage.folder.path() / "puppet.png");

    stage.folder.write("puppet.atlas", R"({"picture": "puppet.png", "regions": {"stick": [20, 10, 20, 10]}})");
    // A scale of [2, 1] and a turn of 90 degrees do not commute, so a wrong order of transforms
    // puts the hand elsewhere.
    stage.folder.write("puppet.json", R"({
        "bones": [{"name": "body", "position": [100, 200], "scale": [2, 1]},
                  {"name": "arm", "parent": "body", "position": [10, 0], "rotation": 90, "scale": [1, 3]},
                  {"name": "hand", "parent": "arm", "position": [5, 0], "region": "stick", "pivot": [0, 0.5]}],
        "animations": {
            "walk": {"body": [{"time": 0, "position": [0, 0]}, {"time": 1, "position": [60, 0]}]},
            "return": {"body": [{"time": 0, "position": [300, 0]}, {"time": 1, "position": [240, 0]}]},
            "turn": {"body": [{"time": 0, "scale": [-1, 1]}]},
            "wave": {"arm": [{"time": 0.5, "rotation": 0}, {"time": 1, "scale": [1, 1]}, {"time": 1.5, "rotation": 60}]}}})");
}

// The puppet, at the origin of a new scene.
inline Skeleton* showPuppet(Stage& stage) {
    writePuppet(stage);
    Scene* scene = stage.show();
    Skeleton* puppet = Skeleton::create(SkeletonData::read("puppet.json", "puppet.atlas"));
    scene->addChild(puppet);
    return puppet;
}

}  // namespace shopday
