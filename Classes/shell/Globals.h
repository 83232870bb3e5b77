#pragma once

#include <vector>

#include "engine/storage/Plist.h"
#include "shell/SkeletonDataCache.h"
#include "toolkit/VyxArray.h"

namespace shopday {

// What the screens share for the life of the process. None of it is saved.
struct Globals {
    int music = 1;      // 1 while sound is on
    int char_flag = 0;  // the customer's look, 1 to 4, drawn when the shopping board is chosen
    RefPtr<VyxArray> Level_Array;
    bool IsWellDonePopup = false;
    SkeletonDataCache skeletonDataCache;

    // Found at start-up.
    int LanguageID = 10;
    Dictionary towerPositions;
    float GlobalSizeX = 0;  // the window in pixels
    float GlobalSizeY = 0;
    Size My_ScreenSize;
    int I5_Width = 0;
    int I5_Height = 0;
    float BtnScaleY = 1;

    // Told by the Java side.
    float ScalePixels = 100;  // per cent of the window's height that the banner leaves to the scene
    bool IsScaleWithAnimation = false;
    bool isAppBackground = false;
    std::vector<int> viewData;
};

inline Globals globals;

// The picture of a sound button, as sound is now.
inline const char* soundButtonPicture() { return globals.music == 1 ? "soundon.png" : "soundof.png"; }

}  // namespace shopday
