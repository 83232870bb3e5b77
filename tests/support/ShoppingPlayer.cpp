/*
 * Plays the shopping activity by reading the scene as a player would and answering with touches.
 * The main loop takes one step at a time, chosen from what is in sight, so it can start from any
 * stage. While the knob is there, a step reads the note, drives to each item, drags it into the
 * trolley and then drives on until the card opens. Nothing is remembered between steps: the scene
 * itself holds the progress.
 */
#include "support/ShoppingPlayer.h"

#include <array>
#include <stdexcept>

#include "engine/scene/Label.h"

namespace shopday {
namespace shopper {
namespace {

constexpr float kPush = 40;

// What on the shelf looks like a picture on the list, or nothing for any other picture.
std::string shelfPictureFor(const std::string& picture) {
    // Swaps the prefix and keeps the rest, so "menu_fruit_3.png" becomes "fruit_btn_3.png".
    constexpr std::array<std::pair<std::string_view, const char*>, 5> kAlike{{{"menu_vegetable_", "vegetable_btn_"},
                                                                              {"menu_fruit_", "fruit_btn_"},
                                                                              {"menu_toy_", "btn_toy_"},
                                                                              {"menu_colddrink_", "colddrink_btn_"},
                                                                              {"menu_boy_dress_", "btn_boy_dress_"}}};
    for (const auto& [onList, onShelf] : kAlike) {
        if (picture.starts_with(onList)) return onShelf + picture.substr(onList.size());
    }
    return {};
}

int countBeside(const Node* picture) {
    for (const auto& sibling : picture->parent()->children()) {
        const auto* label = dynamic_cast<const Label*>(sibling.get());
        // A picture and its count share a row, hence the same y. Only the last character is read,
        // so a count must have one digit: a text ending in 3 gives 3, but 10 would give 0.
        if (label && label->y() == picture->y()) return label->text().back() - '0';
    }
    throw std::runtime_error("no count beside " + Stage::nameOf(picture));
}

// Holds the knob to one side, -1 for left and 1 for right, until the goal is met, a card opens or
// 20 seconds have passed. The knob is let go in each case, and the last frame lets the game act on
// that.
void driveUntil(Game& game, float direction, const std::function<bool()>& there) {
    pushKnob(game, {direction * kPush, 0});
    game.waitUntil([&] { return there() || seesCard(); }, 20s);
    game.release(knob());
    game.tick();
}

}  // namespace

std::vector<Wish> readNote() {
    std::vector<Wish> wishes;
    for (const auto& node : Stage::find("extra_note.png")->parent()->children()) {
        const std::string shelfPicture = shelfPictureFor(Stage::nameOf(node));
        // The note's other siblings, such as labels, have no picture on the shelf and are passed
        // over.
        if (!shelfPicture.empty()) wishes.push_back({shelfPicture, countBeside(node)});
    }
    return wishes;
}

std::vector<int> readCard() {
    std::vector<int> counts;
    for (const auto& node : Stage::find("book.png")->parent()->children()) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        // Labels out of sight are left out, so the result can be shorter than the list.
        if (label && label->text().starts_with("X ") && Stage::isInSight(label)) {
            counts.push_back(label->text().back() - '0');
        }
    }
    return counts;
}

bool seesCard() { return Stage::sees("btn_close.png"); }

void closeCard(Game& game) {
    game.wait(0.6s);
    // The card may have gone during the wait, and find would throw without its button.
    if (seesCard()) game.tap(game.find("btn_close.png"));
    game.wait(0.5s);
}

Point knob() { return Stage::placeOf(Stage::find("Joystick_Move.png")); }

Point basket() { return Stage::placeOf(Stage::find("trolly_2.png")) + Point{39, 15}; }

Node* customer() {
    for (const char* body : {"char1_body.png", "char2_body.png", "char3_body.png", "char4_body.png"}) {
        if (const auto found = Stage::findAll(body); !found.empty()) return found.front();
    }
    throw std::runtime_error("the scene has no customer");
}

void pushKnob(Game& game, Point offset) {
    const Point rest = knob();
    game.press(rest);
    game.move(rest + offset);
}

void driveTo(Game& game, const std::string& shelfPicture) {
    const Node* item = game.find(shelfPicture);
    // The place is worked out anew at each call, because it changes during the drive. A positive
    // result means that the item is to the right, so the knob is pushed right.
    const auto offCentre = [item] { return Stage::placeOf(item).x - kFrameCentre.x; };
    const auto inReach = [&] { return std::abs(offCentre()) < 350; };
    if (!inReach()) driveUntil(game, offCentre() > 0 ? 1 : -1, inReach);
}

void driveToTheEnd(Game& game) { driveUntil(game, 1, seesCard); }

void fetch(Game& game, const std::string& shelfPicture) {
    driveTo(game, shelfPicture);
    game.drag(game.placeOf(game.find(shelfPicture)), basket());
    game.wait(0.7s);
}

void fetchAll(Game& game, const Wish& wish) {
    for (int fetched = 0; fetched < wish.missing; ++fetched) fetch(game, wish.shelfPicture);
}

namespace {

void shop(Game& game) {
    // A cancelled touch may have left the knob held or an item in the air. Lifting any finger ends both.
    constexpr Point kCeiling{512, 760};
    game.tap(kCeiling);
    game.wait(0.7s);
    // The note is read once, before the first item is fetched, so the number of trips does not
    // depend on how it changes on the way.
    for (const Wish& wish : readNote()) fetchAll(game, wish);
    driveToTheEnd(game);
}

// A card is dealt with before the knob, as both can be in sight. With neither there, a hand asks
// for a tap: on the menu card if that shows, otherwise on the customer. The wait at the end lets
// time pass even if there was nothing to tap.
void takeNextStep(Game& game) {
    if (seesCard()) {
        closeCard(game);
    } else if (game.sees("Joystick_Move.png")) {
        shop(game);
    } else {
        if (game.sees("HAND.png")) game.tap(game.sees("menucard.png") ? game.find("menucard.png") : customer());
        game.waitUntil(Game::seesPanel, 0.5s);
    }
}

}  // namespace
}  // namespace shopper

void finishShopping(Game& game) {
    constexpr int kPatience = 100;
    for (int steps = 0; !game.seesPanel(); ++steps) {
        // Each step moves time on, so a game that is stuck ends in this error rather than in an
        // endless loop.
        if (steps == kPatience) throw std::runtime_error("the shopping cannot be finished");
        shopper::takeNextStep(game);
    }
}

}  // namespace shopday
