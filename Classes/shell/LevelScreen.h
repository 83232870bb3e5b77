#pragma once

#include <array>

#include "shell/Screens.h"
#include "toolkit/Props.h"

namespace shopday {

// Four boards on a strip that can be dragged sideways. Lifting the finger over one opens its activity.
class LevelScreen : public SceneEntry<LevelScreen> {
public:
    bool init() override;
    void handleKeyReleased(Key key) override;
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);

    void Level1() { launch(0); }
    void Level2() { launch(1); }
    void Level3() { launch(2); }
    void Level4() { launch(3); }

    // The callback of the boards' pictures, which hang in no menu: names the activity and opens it two seconds later.
    void LevelCall(MenuItem* item);
    void loadPartical();
    void ChangeLabelSelector(Node* /*node*/, void* /*data*/) {}

private:
    static constexpr std::size_t kBoardCount = 4;

    void buildBoard(std::size_t index);
    void launch(std::size_t index);
    void menu_back_method();

    int launchLock = 0;
    Sprite* background = nullptr;
    Layer* dragStrip = nullptr;
    std::array<Sprite*, kBoardCount> boards{};
    std::array<MenuItemImage*, kBoardCount> levelItems{};
    Sprite* cleaningBadge = nullptr;
    MenuItemImage* backItem = nullptr;
    Menu* backMenu = nullptr;
    ParticleSystem* bannerParticle = nullptr;
    KeyListener* keyboardListener = nullptr;
    float dragOffsetX = 0;
    Point touchStart;
};

}  // namespace shopday
