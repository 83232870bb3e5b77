/*
 * Turns a seeded generator into a stream of touches, back keys, changes to the background and
 * notices from Java. storm() makes one random act per event and then may let some frames pass;
 * calmDown() ends what a storm has left open, so it belongs after each one. Touches aim at what
 * the running scene shows at that moment, so their course depends on the game as well as on the
 * seed. The record of the fingers links the events: it decides whether a finger's next turn is a
 * press, a move or a lift.
 */
#include "day/Toddler.h"

#include <algorithm>

#include "engine/core/MainLoop.h"
#include "engine/scene/Menu.h"
#include "shell/JavaNotices.h"

namespace shopday {
namespace {

Point inWindow(Point point) {
    return {std::clamp(point.x, 0.0f, designSize.width), std::clamp(point.y, 0.0f, designSize.height)};
}

// Among the many things on a shelf, these would too seldom get their turn. The icon marks the drop zones.
bool isInviting(const Node* node) {
    const std::string name = Game::nameOf(node);
    return dynamic_cast<const MenuItem*>(node) || name == "Joystick_Move.png" || name == "HAND.png" ||
           name == "Icon.png";
}

// Gathers the leaves of the tree whose middle lies in the window. A point is inside exactly when
// clamping leaves it as it was.
void collectThings(const Node* node, const Transform& parentToWorld, std::vector<const Node*>& things) {
    const Transform toWorld = parentToWorld * node->toParent();
    const Point middle = toWorld(node->size().middle());
    if (node->children().empty() && !toWorld.isFlat() && middle == inWindow(middle)) things.push_back(node);
    for (const auto& child : node->children()) collectThings(child, toWorld, things);
}

bool isWayOut(const Node* node) {
    const std::string name = Game::nameOf(node);
    if (!dynamic_cast<const MenuItem*>(node)) return name == "Level_board.png";
    return name == "play.png" || name == "pre.png" || name == "menu.png" || name == "next.png" ||
           name.starts_with("labelcomp_");
}

// The point is taken into the node's own space, where its rectangle starts at the origin. Children
// are searched even if the point misses their parent, as they may reach beyond it.
bool isOnWayOut(const Node* node, Point point) {
    if (isWayOut(node) && Rect{{}, node->size()}.contains(node->toLocal(point))) return true;
    return std::ranges::any_of(node->children(), [point](const Node* child) { return isOnWayOut(child, point); });
}

}  // namespace

// Creating the link throws if the name is taken, so a game's folder can serve one Toddler.
Toddler::Toddler(Game& game, std::uint32_t seed) : game_(game), dice_(seed) {
    // What an expansion file would hold.
    std::filesystem::create_directory_symlink(SHOPDAY_ASSETS, game.folder.path() / "Vyx");
}

void Toddler::storm(int events, bool wanders) {
    wanders_ = wanders;
    fingersInUse_ = 1 + below(std::ssize(fingers_));
    // Finger 0 is noted as down without a press and with no moves left. Its next turn will thus
    // mostly lift it, which also ends a touch begun before the storm.
    fingers_[0] = {aim(), true};
    for (; events > 0; --events) {
        act();
        letTimePass();
    }
}

void Toddler::calmDown() {
    // Goes through all five fingers, not just those in use; lift() passes over the ones that are
    // up.
    for (int finger = 0; finger < std::ssize(fingers_); ++finger) lift(finger);
    setInBackground(false);
}

// Gives whole steps both ways: a reach of 25 draws from 51 numbers, -25 to 25. Braces evaluate x
// before y, which fixes the order of the draws.
Point Toddler::within(int reach) {
    return {static_cast<float>(below(2 * reach + 1) - reach), static_cast<float>(below(2 * reach + 1) - reach)};
}

// A quarter of the aims look at nothing and fall anywhere around the centre, as do those that find
// nothing fitting. Half keep to inviting things. Clamping comes last, so a point that strays
// outside lands on the edge.
Point Toddler::aim() {
    std::vector<const Node*> things;
    if (!oneIn(4)) collectThings(director().runningScene(), {}, things);
    if (oneIn(2)) std::erase_if(things, std::not_fn(isInviting));
    if (things.empty()) return inWindow(kFrameCentre + within(530));
    return inWindow(Game::placeOf(things[below(std::ssize(things))]) + within(25));
}

// In front, 1 roll in 200 sends the game to the background and 5 in 200 bring a notice. In the
// background, 30 in 200 bring it back, and these include the rolls for notices, so none is sent
// from there. Fingers go on in both states.
void Toddler::act() {
    const int roll = below(200);
    if (wanders_ && oneIn(50)) {
        dispatcher().releaseKey(Key::Back);
    } else if (roll == 0 || (inBackground_ && roll < 30)) {
        setInBackground(!inBackground_);
    } else if (roll < 6) {
        callFromJava();
    } else {
        useFinger(below(fingersInUse_));
    }
}

void Toddler::useFinger(int finger) {
    // These are references, so what is assigned below stays in fingers_ for the next turn.
    auto& [at, isDown, movesLeft] = fingers_[finger];
    // Now and then a device loses the end of a touch.
    if (!isDown || oneIn(100)) {
        at = aim();
        isDown = true;
        // A tap, a short drag or a long scribble.
        movesLeft = oneIn(2) ? 0 : below(oneIn(3) ? 30 : 4);
        game_.press(at, finger);
    } else if (movesLeft-- == 0) {
        // With movesLeft at 2, a finger moves twice and is lifted on its third turn. The count is
        // then -1, which does no harm since a press sets it afresh.
        lift(finger);
    } else {
        at = oneIn(3) ? aim() : inWindow(at + within(40));
        game_.move(at, finger);
    }
}

void Toddler::lift(int finger) {
    // Clears the mark and asks for its old value in one go, so a finger that is up causes no
    // second release.
    if (!std::exchange(fingers_[finger].isDown, false)) return;
    const Point at = fingers_[finger].at;
    const bool cancelled = oneIn(6) || (!wanders_ && isOnWayOut(director().runningScene(), at));
    cancelled ? game_.cancel(finger) : game_.release(at, finger);
}

void Toddler::setInBackground(bool inBackground) {
    // The application hears of a change alone, so entering and leaving the background take turns
    // however often this is called.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    inBackground ? game_.application.didEnterBackground() : game_.application.willEnterForeground();
}

void Toddler::callFromJava() {
    const std::array<std::function<void()>, 9> calls{
        notice::isAdColonyAdAvailable,
        notice::AdColonyVideoShown,
        notice::saveShareCallback,
        notice::chartBoostClosed,
        notice::chartBoostFailed,
        notice::interstialAdClosed,
        [this] { notice::getMountFilePath(game_.folder.path()); },
        [] { notice::getMountFilePath(std::nullopt); },
        [] { notice::ScaleMyView("tall"); },
    };
    // The room is a number from 79 to 100, sent as text. Half of the notices are this one; the
    // other half are spread over the nine above, among them a size that is no number and a missing
    // path.
    const auto banner = [room = 79 + below(22)] { notice::ScaleMyView(std::to_string(room)); };
    postToMainLoop(oneIn(2) ? calls[below(std::ssize(calls))] : banner);
}

// Half of all events share their frame with the next one.
void Toddler::letTimePass() {
    if (oneIn(2)) game_.tick(oneIn(40) ? below(90) : 1 + below(3));
    if (oneIn(1000)) director().draw();
}

}  // namespace shopday
