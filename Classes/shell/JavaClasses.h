#pragma once

// The classes of the app's Java part. jni/ exports its native methods for the same package.
namespace shopday::javaClass {

inline constexpr auto kMainActivity = "org/shopday/MainActivity";
inline constexpr auto kAndroidJni = "org/shopday/AndroidJNI";
inline constexpr auto kInterstitialActivity = "org/shopday/InterstitialActivity";
inline constexpr auto kAdColonyActivity = "org/shopday/AdColonyActivity";
inline constexpr auto kAnalytics = "org/shopday/AnalyticsBridge";
inline constexpr auto kSurfaceView = "org/shopday/GameSurfaceView";

}  // namespace shopday::javaClass
