#pragma once

#include "chrome/ActivityChrome.h"
#include "toolkit/Numbered.h"

namespace shopday {

// A messy room and five tasks: four patches of dirt, each with its own tool, and the litter for the dustbin.
class CleanningView : public SceneEntry<CleanningView, ActivityChrome> {
public:
    CleanningView();

    bool init() override;
    void update(float dt) override;
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);

    int starInput() const override { return frameCount; }
    void onLevelComplete() override { setToolButtonsTouchable(false); }
    void onSettingsOpened() override;
    void onSettingsClosed() override { setToolButtonsTouchable(true); }
    void ChangeLabelSelector(Node* /*node*/, void* /*data*/) {}
    void addload() {}

private:
    // A tool, its button and its patch of dirt share a number.
    enum Tool { NoTool, Vacuum, Roller, Sponge, Mop };
    enum Hand { CrackHand = 1, StainHand, WaterHand, VacuumHand, LitterHand };
    static constexpr int kToolCount = 4;
    static constexpr int kHandCount = 5;
    static constexpr int kLitterCount = 5;
    static constexpr int kNoLitter = 0;

    // Back to front.
    static constexpr int kDustCloudZ = 5;
    static constexpr int kFloorZ = 10;
    static constexpr int kBannerZ = 15;
    static constexpr int kButtonZ = 30;
    static constexpr int kToolZ = 35;
    static constexpr int kHeldZ = 50;

    // CleanningView.cpp
    void preloadAssets();
    void addHintHand(Hand hand, Point at);
    void completeTask();

    // Tools.cpp
    struct Chore;
    static const Numbered<Chore, kToolCount> kChores;
    static void listToolAssets(std::vector<std::string>& pictures, std::vector<std::string>& sounds);
    void buildTools();
    void buildDirt();
    void buildToolButtons();
    void setToolButtonsTouchable(bool touchable);
    void vacume_cleaner_method() { select(Vacuum); }
    void vacume_cleaner_roller() { select(Roller); }
    void spanch_method() { select(Sponge); }
    void water_cleaner_method() { select(Mop); }
    void select(Tool tool);
    void showHint(Tool tool);
    // Tells whether the move was spent on dirt that has faded out.
    bool drive(Tool tool, Point to);
    bool isOnDirt(Tool tool) const;
    void updateSound(Tool tool);
    void silence(Tool tool);
    void finishPatch(Tool tool);
    void putAway(Tool tool);

    // Litter.cpp
    static void listLitterAssets(std::vector<std::string>& pictures, std::vector<std::string>& sounds);
    void buildLitter();
    void buildDustbin();
    void grabLitter(int piece);
    void dropLitter(Point at);
    void sendHome(int piece);
    void countLitter();

    Sprite* background = nullptr;
    int bg_rand = 1;  // the room's number; there is only this one
    Numbered<Sprite*, kHandCount> hintHand;
    ParticleSystem* completionBanner = nullptr;
    KeyListener* keyListener = nullptr;
    int tasksDone = 0;
    int frameCount = 0;

    Tool selectedTool = NoTool;
    Numbered<Sprite*, kToolCount> cleaningTool;
    Numbered<Button, kToolCount> toolButtons;
    Numbered<Sprite*, kToolCount> dirtPatch;  // its opacity is the dirt that is left
    Numbered<bool, kToolCount> toolSoundPlaying;
    Numbered<EffectId, kToolCount> toolSoundId;
    ParticleSystem* vacuumParticle = nullptr;
    bool dustDone = false;
    bool crackDone = false;
    bool stainDone = false;
    bool waterDone = false;

    int heldLitter = kNoLitter;
    Numbered<Sprite*, kLitterCount> litterPiece;
    Numbered<Point, kLitterCount> litterHome;
    Numbered<bool, kLitterCount> isBinned;
    Sprite* litterBin = nullptr;
    Sprite* binDropZone = nullptr;
    int item_count = 0;
};

}  // namespace shopday
