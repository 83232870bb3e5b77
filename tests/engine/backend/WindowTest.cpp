/*
 * Feeds made-up SDL events to a real Window on SDL's dummy driver and checks what it reports to
 * the game. The small builders below fill in just the fields that matter here. Positions come out
 * as fractions of the window with y counted upwards, while SDL counts it downwards.
 */
#include <SDL.h>

#include "engine/backend/Window.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

// What the game is told when SDL reports `events` of a window of 400 x 200.
std::vector<WindowEvent> reportOf(std::vector<SDL_Event> events) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window({.width = 400, .height = 200});
    // Takes away whatever opening the window itself put in the queue, so the next poll reports the
    // given events alone.
    window.poll();
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    return window.poll();
}

// In a window of 400 x 200, (100, 50) is reported as (0.25, 0.75), since 1 - 50 / 200 = 0.75.
SDL_Event button(Uint32 type, Uint8 which) { return {.button = {.type = type, .button = which, .x = 100, .y = 50}}; }
SDL_Event motion() { return {.motion = {.type = SDL_MOUSEMOTION, .x = 200, .y = 200}}; }
// SDL gives fingers as fractions already, so here only y is turned over: 0.25 becomes 0.75.
SDL_Event finger(Uint32 type, SDL_FingerID id) {
    return {.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}};
}
SDL_Event key(Uint32 type, SDL_Keycode code) { return {.key = {.type = type, .keysym = {.sym = code}}}; }
SDL_Event window(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

// The finger may be a number or a matcher, which lets the mouse be described as anything but 0 and
// 1.
auto Reports(TouchPhase phase, auto finger, Point place) {
    return VariantWith<PointerEvent>(FieldsAre(phase, finger, place));
}

TEST(Window, TheLeftButtonIsAFingerOfItsOwnBesideTheRealOnes) {
    // SDL may number real fingers from 0, and both are down together with the mouse here, so its
    // id must not collide with theirs. Movement before the left button goes down or after it comes
    // up reports nothing, and releasing the right button doesn't end the left one's touch.
    const auto mouse = Not(AnyOf(0, 1));
    EXPECT_THAT(
        reportOf({motion(), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), motion(),
                  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), finger(SDL_FINGERDOWN, 0), finger(SDL_FINGERDOWN, 1),
                  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), motion(), finger(SDL_FINGERMOTION, 1),
                  finger(SDL_FINGERUP, 0), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), motion()}),
        ElementsAre(Reports(TouchPhase::Began, mouse, {0.25f, 0.75f}), Reports(TouchPhase::Began, 0, {0.5f, 0.75f}),
                    Reports(TouchPhase::Began, 1, {0.5f, 0.75f}), Reports(TouchPhase::Moved, mouse, {0.5f, 0}),
                    Reports(TouchPhase::Moved, 1, {0.5f, 0.75f}), Reports(TouchPhase::Ended, 0, {0.5f, 0.75f}),
                    Reports(TouchPhase::Ended, mouse, {0.25f, 0.75f})));
}

TEST(Window, OfAllKeysOnlyEscapeCountsAndOnceHoweverLongItIsHeld) {
    // SDL repeats the key-down event while a key is held, so the two in a row for Escape stand for
    // one long press.
    EXPECT_THAT(reportOf({key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a), key(SDL_KEYUP, SDLK_BACKSPACE),
                          key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}),
                ElementsAre(WindowEvent(WindowSignal::Escape)));
}

TEST(Window, MinimisingIsTheBackgroundAndClosingQuits) {
    // Six events give four signals: losing the focus and resizing report nothing, and maximising
    // counts as coming back, like restoring.
    EXPECT_THAT(reportOf({window(SDL_WINDOWEVENT_MINIMIZED),
                          window(SDL_WINDOWEVENT_FOCUS_LOST),
                          window(SDL_WINDOWEVENT_RESTORED),
                          window(SDL_WINDOWEVENT_RESIZED),
                          window(SDL_WINDOWEVENT_MAXIMIZED),
                          {.quit = {.type = SDL_QUIT}}}),
                ElementsAre(WindowEvent(WindowSignal::Minimised), WindowEvent(WindowSignal::Restored),
                            WindowEvent(WindowSignal::Restored), WindowEvent(WindowSignal::Quit)));
}

}  // namespace
}  // namespace shopday
