#pragma once

#include "chrome/ActivityChrome.h"
#include "toolkit/Numbered.h"

namespace shopday {

// Nine pieces of waste on the floor, and three bin characters that each eat one kind and spit out the rest.
// Bins and pieces go by their numbers, from 1: pieces 1 to 3 are bottles, 4 to 6 fruit scraps, 7 to 9 papers.
class RecycleArea : public SceneEntry<RecycleArea, ActivityChrome> {
public:
    static constexpr int kBinCount = 3;
    static constexpr int kPieceCount = 9;

    RecycleArea();

    bool init() override;
    void update(float dt) override;
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);

    int starInput() const override { return frameCount; }
    void onLeavingSettings(SettingsPanel::Exit exit) override;
    void ChangeLabelSelector(Node* /*node*/, void* /*data*/) {}

    // A timer is known by its function, so each bin and each piece has its own.
    void dust1_closeMouth() { closeMouth(1); }
    void dust2_closeMouth() { closeMouth(2); }
    void dust3_closeMouth() { closeMouth(3); }
    void through_Item1() { spitBack(1); }
    void through_Item2() { spitBack(2); }
    void through_Item3() { spitBack(3); }
    void through_Item4() { spitBack(4); }
    void through_Item5() { spitBack(5); }
    void through_Item6() { spitBack(6); }
    void through_Item7() { spitBack(7); }
    void through_Item8() { spitBack(8); }
    void through_Item9() { spitBack(9); }

private:
    static constexpr int kFirstItemTag = 1000;
    static constexpr int kNoPiece = 0;

    void buildRoom();
    void random_item_set();

    void pickUp(int piece);
    void letGo(int piece);
    void drop(int piece, Point at);
    void sendHome(int piece);
    void swallow(int piece, int bin);
    void spitBack(int piece);
    void closeMouth(int bin);
    void eye_anim();

    Sprite* background = nullptr;
    KeyListener* keyListener = nullptr;
    int frameCount = 0;

    Numbered<Sprite*, kBinCount> dustBin;
    Numbered<Sprite*, kBinCount> dropZone;
    Numbered<Animation, kBinCount> blinkAnimation;
    Numbered<RefPtr<Action>, kBinCount> blinkAction;
    int blinkTurn = 0;

    Numbered<Sprite*, kPieceCount> wasteItem;
    Numbered<Point, kPieceCount> homePosition;
    Numbered<bool, kPieceCount> isSorted;
    int layoutNumber = 0;
    int nextItemTag = kFirstItemTag;
    int sortedCount = 0;

    // All fingers share these.
    int touchDown = 0;
    int ITEM_MOVE = kNoPiece;  // the piece being dragged
    int ITEM_ID = kNoPiece;    // the piece last picked up
    int MOVE_TAG = 0;          // only logged
};

}  // namespace shopday
