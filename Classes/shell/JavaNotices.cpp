/*
 * Carries out what the Java side reports: the room left by the banner, the path of the expansion
 * file, and how ads and sharing ended. The results go into globals, the saved store or the file
 * search paths, where other code picks them up. A banner or path notice with unusable input is
 * logged and changes nothing.
 */
#include "shell/JavaNotices.h"

#include <cstdlib>

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "shell/Globals.h"
#include "shell/JavaClasses.h"
#include "shell/Store.h"
#include "shell/demoClass.h"

namespace shopday::notice {
namespace {

// Reads the number at the start of the text, so "50" and "50 %" both give 50, while an empty text
// or one without leading digits gives nothing. The range is checked before narrowing to int, so a
// huge number is refused rather than cut short.
std::optional<int> percentIn(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || value < 0 || value > 100) return std::nullopt;
    return static_cast<int>(value);
}

void announceAdColony(const char* message, bool available) {
    device().showMessageBox(message, message);
    store(key::kAdColonyAvailable, available);
}

void backInFront(const char* logLine) {
    logDebug("%s", logLine);
    globals.isAppBackground = false;
}

}  // namespace

void ScaleMyView(const std::optional<std::string>& room) {
    const std::optional<int> percent = percentIn(room.value_or(""));
    if (!percent) {
        logWarning("ScaleMyView wants a number from 0 to 100, not %s", room.value_or("null").c_str());
        return;
    }
    globals.IsScaleWithAnimation = true;
    // A room of 89 is stored as 90. It is stored before the branch below, so it is kept even when
    // there is no scene to scale yet.
    globals.ScalePixels = static_cast<float>(*percent + 1);
    if (director().runningScene()) {
        demoClass::ScaleMyView_Global();
    } else {
        java().call({javaClass::kAndroidJni, "taskbarRemoveCallback", "()V"});
    }
    logDebug("%d View Scale", *percent);
}

void getMountFilePath(const std::optional<std::string>& path) {
    if (!path) {
        logWarning("getMountFilePath wants a path, not null");
        return;
    }
    // A path of "/data/x" makes "/data/x/Vyx" the search folder.
    const std::string folder = *path + "/Vyx";
    files().setSearchPaths({folder});
    logDebug("getMountFilePath  1: %s", folder.c_str());
    store(key::kExpansionMounted, true);
    logDebug("getMountFilePath : %s", folder.c_str());
}

void isAdColonyAdAvailable() { announceAdColony("AdColony ad Available", true); }

void AdColonyVideoShown() { announceAdColony("AdColony Video Compelte", false); }

void saveShareCallback() { backInFront("Sharing Done"); }

void chartBoostClosed() { backInFront("Chartboost Ad Is Closed From democlass"); }

// The background flag is cleared before another full-screen ad is asked for in place of the failed
// one.
void chartBoostFailed() {
    backInFront("Chartboost Ad Is Failed From democlass");
    demoClass::ShowFullScreenAd();
}

void interstialAdClosed() { backInFront("Admob Interstial Ad Closed From democlass"); }

}  // namespace shopday::notice
