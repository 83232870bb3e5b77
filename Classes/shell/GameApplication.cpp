/*
 * Starts the game and takes it through the background and back. didFinishLaunching makes sure of a
 * view, settles the language, sorts the device by its window and resets the banner squeeze, all
 * before the home screen runs, so that the first scene finds the globals and settings filled in.
 * Going to the background pauses the director and silences the sound; on return the volumes come
 * back only if globals.music is 1.
 */
#include "shell/GameApplication.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/app/Device.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/Director.h"
#include "shell/BannerSqueeze.h"
#include "shell/Globals.h"
#include "shell/HomeScreen.h"
#include "shell/JavaClasses.h"
#include "shell/SkeletonDataCache.h"
#include "shell/Store.h"
#include "shell/demoClass.h"

namespace shopday {
namespace {

// The three codes that begin with a blank match no device.
constexpr std::array<std::string_view, 55> languageCodeTable{
    "ad", "af", "ar", "be",  "bg", "bn", "bs", "ca", "cs", "da", "de", "el",  "em",  "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", " hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt",  " lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru",  "sk", "sl", "sq", "sr", "sv", "ta", "te", " th", "tr",  "uk", "ur", "vi", "zh"};
// The place of "en" in the table, counted from 0. A code's place is its language ID, so an entry
// put in front would shift this number and the IDs after it.
constexpr int kEnglish = 13;

void classifyDevice(Size window) {
    globals.GlobalSizeX = window.width;
    globals.GlobalSizeY = window.height;

    const bool upright = window.width < window.height;
    // Sizes are compared lying down, and the result is turned back: 640 by 1136 becomes 1136 by
    // 640, matches a small phone, and leaves My_ScreenSize at 320 by 480.
    const auto turned = [upright](Size size) { return upright ? Size{size.height, size.width} : size; };
    const Size lying = turned(window);
    const bool smallPhone = lying == Size{568, 320} || lying == Size{1136, 640};
    const bool largePhone = lying == Size{2208, 1242} || lying == Size{1334, 750};
    globals.My_ScreenSize = turned(smallPhone || largePhone ? Size{480, 320} : designSize);
    if (largePhone) deviceProfile.isIphone6 = true;

    // Every device takes the tall phone's layout.
    deviceProfile.isIphone5 = true;
    globals.I5_Width = 44;
    globals.I5_Height = 44;
    globals.BtnScaleY = 0.8f;
}

}  // namespace

ContextAttributes GameApplication::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::didFinishLaunching() {
    if (!director().view()) director().setView({"AndroidSampleProject"});

    // A language stored in the settings wins over that of the device.
    globals.LanguageID =
        settings().getBool(key::kUseOwnLanguage) ? settings().getInt(key::kOwnLanguageId) : getCurrentLanguageID();
    demoClass::My_LanguageCodeIs(globals.LanguageID);
    clearSkeletonCacheRecords();
    // If the file gives no dictionary, an empty one takes its place.
    globals.towerPositions = loadDictionary("MultiLanguage.plist").value_or(Dictionary{});
    classifyDevice(director().winSize());
    installBannerSqueeze();
    demoClass::Small_Ad_Succesfully_Loaded(false);

    director().setDisplayStats(false);
    director().setAnimationInterval(1.0f / 60);
    beforeFirstScene();
    director().view()->designSize = designSize;
    director().runWithScene(HomeScreen::scene());

    demoClass::Small_Ad_Succesfully_Loaded(false);
    return true;
}

void GameApplication::didEnterBackground() {
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApplication::willEnterForeground() {
    director().resume();
    audio().resumeAllEffects();
    // Leaves both volumes at the zero that didEnterBackground set.
    if (globals.music != 1) return;
    audio().setMusicVolume(1);
    audio().setEffectsVolume(1);
}

int GameApplication::getCurrentLanguageID() const {
    const auto* const found = std::ranges::find(languageCodeTable, device().languageCode());
    // The distance from the start is the ID, so "de" gives 10; a code that is not in the table
    // counts as English.
    return found == languageCodeTable.end() ? kEnglish : static_cast<int>(found - languageCodeTable.begin());
}

void GameApplication::ShowFullScreenAd() {
    // In JNI notation, ()V is a method that takes no arguments and returns nothing; it has to
    // match the Java method.
    java().call({javaClass::kInterstitialActivity, "showInterstitialAd", "()V"});
}

}  // namespace shopday
