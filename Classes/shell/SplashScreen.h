#pragma once

#include "shell/Screens.h"
#include "toolkit/Props.h"

namespace shopday {

// For an app whose assets come in an expansion file: waits, for as long as it takes, until that file is mounted.
// This game does not start with it.
class SplashScreen : public SceneEntry<SplashScreen> {
public:
    static Scene* createScene() { return scene(); }

    bool init() override;
    void CheckOBB();
    void RunMyScene(float dt);

private:
    Sprite* splashSprite = nullptr;
};

}  // namespace shopday
