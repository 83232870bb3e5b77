// The four tools, and the dirt that each of them removes.

#include <optional>

#include "cleaning/CleanningView.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

constexpr Point kHandsWaiting{5000, 5000};
constexpr Point kDustCloudWaiting{3000, 3000};
constexpr Point kHandParked{3000, 3000};  // after a stroke of the vacuum or the water cleaner
constexpr Point kOutOfSight{30000, 30000};
constexpr Point kFarAway{50000, 50000};
constexpr Point kFarBelow{-5e7f, -5e7f};
constexpr Point kNozzleFromGrip{-100, -350};

// A lap round the dust, and out to the left.
Action* vacuumDemo() {
    return sequence(moveTo(1.0f, onScreen({706, 218})), moveTo(0.2f, onScreen({706, 114})),
                    moveTo(0.2f, onScreen({293, 114})), moveTo(0.2f, onScreen({293, 218})),
                    moveTo(0.1f, onScreen({-500, 218})), scaleTo(0.1f, 0));
}

}  // namespace

struct CleanningView::Chore {
    struct {
        const char* picture;
        Point place;
        void (CleanningView::*pressed)();
    } button;
    struct {
        const char* picture;
        const char* sound;
        Point grip;  // its anchor, which follows the finger
        Point home;
        float exitX;
    } tool;
    struct {
        const char* picture;
        Point place;
        int z;
        int fadePerMove;
        int goneAt;  // the next move that finds it this faint finishes it
        bool CleanningView::*done;
        std::optional<Point> goneTo;  // once clean, or it stays where it is
    } dirt;
    struct {
        Hand hand;
        Point place;
        Point parkedAt;  // at the end of a stroke
    } hint;
};

constexpr Numbered<CleanningView::Chore, CleanningView::kToolCount> CleanningView::kChores{{
    Chore{.button = {"Botton_Vacuum-Cleaner.png", {100, 575}, &CleanningView::vacume_cleaner_method},
          .tool = {"vacuum-cleaner.png", "vaccume cleaner idel.m4a", {1, 1}, {128, 712}, -1280},
          .dirt = {"Flor_Dust_2.png", {503, 195}, 0, 1, 10, &CleanningView::dustDone, std::nullopt},
          .hint = {VacuumHand, {293, 240}, kHandParked}},
    Chore{.button = {"Button_Roller.png", {100, 436}, &CleanningView::vacume_cleaner_roller},
          .tool = {"color-brush-roller.png", "Roller.m4a", {0.5f, 0}, {107, 407}, -1070},
          .dirt = {"Wall_Creck.png", {631, 532}, 0, 1, 10, &CleanningView::crackDone, kFarAway},
          .hint = {CrackHand, {639, 540}, kOutOfSight}},
    Chore{.button = {"Button_Spanch.png", {100, 290}, &CleanningView::spanch_method},
          .tool = {"spanch_To_Wall.png", "Sponge.m4a", {0.5f, 0.5f}, {100, 332}, -1000},
          .dirt = {"Wall_Color.png", {383, 593}, kFloorZ, 3, 1, &CleanningView::stainDone, kFarBelow},
          .hint = {StainHand, {395, 528}, kOutOfSight}},
    Chore{.button = {"Button_Water_Cleaner.png", {100, 150}, &CleanningView::water_cleaner_method},
          .tool = {"water_Cleaner.png", "sweeping.m4a", {0.5f, 1}, {100, 263}, -1000},
          .dirt = {"Flor_water.png", {614, 204}, kFloorZ, 3, 1, &CleanningView::waterDone, kFarBelow},
          .hint = {WaterHand, {619, 133}, kHandParked}},
}};

void CleanningView::listToolAssets(std::vector<std::string>& pictures, std::vector<std::string>& sounds) {
    for (const Chore& chore : kChores) {
        pictures.insert(pictures.end(), {chore.button.picture, chore.tool.picture, chore.dirt.picture});
        sounds.emplace_back(chore.tool.sound);
    }
}

void CleanningView::buildTools() {
    const auto addTool = [this](Tool tool) {
        cleaningTool[tool] = addSprite(this, kChores[tool].tool.picture, kChores[tool].tool.home, kToolZ);
        cleaningTool[tool]->setAnchor(kChores[tool].tool.grip);
        cleaningTool[tool]->setScale(0);
    };
    // The mop alone passes in front of the hands.
    for (const Tool tool : {Vacuum, Roller, Sponge}) addTool(tool);
    for (const Hand hand : {CrackHand, StainHand, WaterHand, VacuumHand}) addHintHand(hand, kHandsWaiting);
    addTool(Mop);
    vacuumParticle = addParticles(this, "clean.plist", kDustCloudWaiting, kDustCloudZ);
}

void CleanningView::buildDirt() {
    for (int tool = 1; tool <= kToolCount; ++tool) {
        const auto& dirt = kChores[tool].dirt;
        dirtPatch[tool] = addSprite(this, dirt.picture, dirt.place, dirt.z);
    }
}

void CleanningView::buildToolButtons() {
    for (int tool = 1; tool <= kToolCount; ++tool) {
        const auto& button = kChores[tool].button;
        toolButtons[tool] = addButton(this, button.picture, button.place, kButtonZ, menuSelector(this, button.pressed));
    }
}

void CleanningView::setToolButtonsTouchable(bool touchable) {
    for (const Button& button : toolButtons) button.menu->setTouchEnabled(touchable);
}

void CleanningView::select(Tool tool) {
    // A second finger can change tools in mid-stroke, and the end of the stroke stops only the new tool's sound.
    if (selectedTool != NoTool && selectedTool != tool) silence(selectedTool);
    selectedTool = tool;
    playClick();

    Sprite* sprite = cleaningTool[tool];
    sprite->stopAllActions();  // it may still be flying off
    sprite->setPosition(onScreen(kChores[tool].tool.home));
    sprite->run(scaleTo(0.5f, designScale()));
    playPressEffect(sprite);
    showHint(tool);
}

void CleanningView::showHint(Tool tool) {
    Sprite* hand = hintHand[kChores[tool].hint.hand];
    hand->setPosition(onScreen(kChores[tool].hint.place));
    if (tool == Vacuum) {
        hand->stopAllActions();
        hand->run(vacuumDemo());
    }
    hintHand[LitterHand]->setVisible(false);
}

bool CleanningView::drive(Tool tool, Point to) {
    // The vacuum cleaner sounds for the place it comes to, the others for the place they leave.
    if (tool == Vacuum) {
        cleaningTool[tool]->setPosition(to);
        vacuumParticle->setPosition(to + onScreen(kNozzleFromGrip));
        updateSound(tool);
    } else {
        updateSound(tool);
        cleaningTool[tool]->setPosition(to);
    }
    if (!isOnDirt(tool)) return false;

    const Chore& chore = kChores[tool];
    if (tool != Vacuum) hintHand[chore.hint.hand]->setVisible(false);
    const int dirtLeft = dirtPatch[tool]->opacity();
    if (dirtLeft <= chore.dirt.goneAt) {
        finishPatch(tool);
        return true;
    }
    dirtPatch[tool]->setOpacity(static_cast<std::uint8_t>(dirtLeft - chore.dirt.fadePerMove));
    return false;
}

bool CleanningView::isOnDirt(Tool tool) const {
    return cleaningTool[tool]->boundingBox().intersects(dirtPatch[tool]->boundingBox());
}

void CleanningView::updateSound(Tool tool) {
    if (!isOnDirt(tool)) {
        silence(tool);
    } else if (!toolSoundPlaying[tool] && !(this->*kChores[tool].dirt.done)) {
        toolSoundPlaying[tool] = true;
        toolSoundId[tool] = startLoop(kChores[tool].tool.sound);
    }
}

void CleanningView::silence(Tool tool) {
    toolSoundPlaying[tool] = false;
    audio().stopEffect(toolSoundId[tool]);
}

void CleanningView::finishPatch(Tool tool) {
    if (std::exchange(this->*kChores[tool].dirt.done, true)) return;
    completeTask();
    silence(tool);
    dirtPatch[tool]->setOpacity(0);
    if (const auto goneTo = kChores[tool].dirt.goneTo) dirtPatch[tool]->setPosition(onScreen(*goneTo));
}

void CleanningView::putAway(Tool tool) {
    const Chore& chore = kChores[tool];
    silence(tool);
    cleaningTool[tool]->stopAllActions();  // or its press effect would grow it back
    cleaningTool[tool]->run(spawn(moveTo(0.5f, onScreen({chore.tool.exitX, chore.tool.home.y})), scaleTo(0.3f, 0)));
    // Also after a second finger has changed tools in the middle of a vacuum stroke.
    vacuumParticle->setPosition(onScreen(kOutOfSight));

    Sprite* hand = hintHand[chore.hint.hand];
    hand->setPosition(onScreen(chore.hint.parkedAt));
    if (tool == Vacuum) {
        hand->stopAllActions();
        hand->setScale(0);
    }
}

}  // namespace shopday
