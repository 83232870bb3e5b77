#pragma once

#include <string>

#include "engine/storage/Settings.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// The keys of the settings store, but for those that the skeleton cache and the gesture sprite keep to themselves.
namespace key {
inline constexpr auto kUseOwnLanguage = "IsLocalAppLanguage";
inline constexpr auto kOwnLanguageId = "MyMultiLanguageID";
inline constexpr auto kSqueeze = "Scale_Ratio";
inline constexpr auto kAdSqueeze = "AdScaleRatio";
inline constexpr auto kBannerAtBottom = "Ad_Gravity_Bottom";
inline constexpr auto kAdView = "AdView";
inline constexpr auto kAdLoaded = "isAdLoaded";
inline constexpr auto kSmallAdLoaded = "isSmallAdLoaded";
inline constexpr auto kAdColonyAvailable = "isAdColonyAdAvailable";
inline constexpr auto kExpansionMounted = "isObbLoaded";
inline constexpr auto kLevelScreenSeen = "OpenMainScreenPopup";
inline constexpr auto kPaused = "App_Paused";
}  // namespace key

// Writes a setting and flushes the store.
template <class T>
void store(const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        settings().setBool(key, value);
    } else if constexpr (std::is_same_v<T, int>) {
        settings().setInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        settings().setFloat(key, value);
    } else {
        settings().setText(key, value);
    }
    settings().flush();
}

}  // namespace shopday
