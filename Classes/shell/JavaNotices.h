#pragma once

#include <optional>
#include <string>

// The work behind the native callbacks in jni/, done on the main loop. A null Java string comes as nothing.
namespace shopday::notice {

// `room` is a decimal number n from 0 to 100: the banner leaves n + 1 per cent of the window's height.
void ScaleMyView(const std::optional<std::string>& room);
// The expansion file is mounted at `path`, and holds all the assets from now on.
void getMountFilePath(const std::optional<std::string>& path);

void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
void chartBoostClosed();
void chartBoostFailed();
void interstialAdClosed();

}  // namespace shopday::notice
