#pragma once

#include <string>

namespace shopday {

// The screenshot for sharing, in the writable path.
inline constexpr auto kSharedPicture = "Image_Save.png";

// The game's calls into the app's Java part. Where that part, or one of its methods, is missing, nothing happens.
class demoClass {
public:
    static void getInstance();
    // The Java side is told English whatever the id.
    static void My_LanguageCodeIs(int id);
    static void setMultiTouchOn(bool on);
    static void notifyResumed();
    static void Open_Share_Sheet();
    static void saveToGallry(const std::string& path);

    static void ScaleMyView_Global();
    static void Show_Banner();
    static void Hide_Banner();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    static bool Is_Small_Ad_Loaded();
    static void Small_Ad_Succesfully_Loaded(bool loaded);
    static void ShowFullScreenAd();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();

    // Notes a view once, then checks whether the views so far have followed one another.
    static void addViewData(int view);
    static void checkFullAd();

    // Hooks for cross-promotion and ad networks that this app does not use.
    static void LoadVyxPromotion() {}
    static void VyxPromotion_ShowMoreButton() {}
    static void VyxPromotion_HideMoreButton() {}
    static void VyxPromotion_ShowHomeScreenPopup(bool /*show*/) {}
    static void Initialize_AdmobBanner() {}
    static void ConfigureAdColony() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void checkDeviceLanguage() {}
    static std::string addPath() { return {}; }
    static bool isAdVisible() { return false; }
    static bool isValidForAdColonyAd() { return false; }
    static bool CheckInternetConnection() { return false; }
    static bool isGameAvailable(const std::string& /*name*/) { return false; }
};

}  // namespace shopday
