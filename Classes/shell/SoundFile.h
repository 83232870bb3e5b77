/*
 * Plays the game's fixed sound effects, one function to a sound file. The cues take no arguments
 * and return nothing, which lets a node's scheduler call them directly. Code that needs the id of
 * a click, to stop it for instance, calls playClick() instead.
 */
#pragma once

#include "engine/audio/AudioPlayer.h"
#include "shell/Screens.h"

namespace shopday {

inline constexpr auto kClickSound = "button.m4a";
inline EffectId playClick() { return audio().playEffect(kClickSound); }

// The cues. A screen schedules one on itself, so that it is dropped if the screen goes first:
//     scheduleOnce(SoundFile::title, 1.0f);
class SoundFile : public SceneEntry<SoundFile> {
public:
    // Drops the id that playClick() returns, so that the click has the same signature as the other
    // cues.
    static void btnClick() { playClick(); }
    static void title() { audio().playEffect("Title.m4a"); }
    static void star() { audio().playEffect("Star.m4a"); }
    static void fireCracker() { audio().playEffect("firecraker.m4a"); }

    static void followTheList() { audio().playEffect("follow the list please.m4a"); }
    static void itsTimeToDoShoping() { audio().playEffect("its time to do shopping.m4a"); }
    static void ohhsToy() { audio().playEffect("wow toys.m4a"); }
    static void Correct() { audio().playEffect("Items in Bucket.m4a"); }
    static void thanku() { audio().playEffect("thank you.m4a"); }
    static void inCorrect() { audio().playEffect("incorrect 2.m4a"); }
    static void stamp() { audio().playEffect("stamp.m4a"); }
    static void payBill() { audio().playEffect("its time to pay the bill.m4a"); }
    static void coin() { audio().playEffect("cashregister.m4a"); }
};

}  // namespace shopday
