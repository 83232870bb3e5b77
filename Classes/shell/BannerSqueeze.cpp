/*
 * Scales scenes in height and keeps the ratio in the settings. bannerSqueeze changes the running
 * scene, and handOver passes the stored ratio on to the incoming scene and sets the outgoing one
 * back to full height.
 */
#include "shell/BannerSqueeze.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "shell/Store.h"

namespace shopday {
namespace {

void handOver(SceneChange change, Scene* outgoing, Scene& incoming) {
    if (outgoing) {
        // A squeeze still running would go on to change the scale that is reset next.
        outgoing->stopAllActions();
        outgoing->setScaleY(1);
    }
    if (change != SceneChange::Replace && settings().getBool(key::kAdView) && settings().getBool(key::kAdLoaded)) {
        incoming.setScaleY(settings().getFloat(key::kAdSqueeze));
    }
    // The banner has the last word.
    incoming.setScaleY(settings().getFloat(key::kSqueeze));
}

}  // namespace

void installBannerSqueeze() {
    store(key::kAdSqueeze, 1.0f);
    store(key::kSqueeze, 1.0f);
    store(key::kBannerAtBottom, true);
    director().setHandOver(handOver);
}

void bannerSqueeze(float ratio) {
    Scene* scene = director().runningScene();
    if (!scene) return;
    // The anchored edge stays put: with the banner at the bottom and a ratio of 0.9, the scene
    // keeps to the top and frees the lowest tenth.
    scene->setAnchor({0.5f, settings().getBool(key::kBannerAtBottom) ? 1.0f : 0.0f});
    logDebug("Scale : %f", ratio);
    if (scene->scaleY() == ratio) return;

    scene->setScaleY(ratio);
    scene->run(scaleTo(0.5f, 1, ratio));
    store(key::kSqueeze, ratio);
}

}  // namespace shopday
