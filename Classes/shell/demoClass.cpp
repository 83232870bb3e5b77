/*
 * Passes the game's requests to the Java side, mostly as calls without an answer, through tell()
 * for plain calls and askAdActivity() for the ad calls. Two ad states are kept in the settings
 * store instead, and the full-screen ad goes through the application object. The view numbers are
 * gathered in globals.viewData, which addViewData() fills and checkFullAd() empties.
 */
#include "shell/demoClass.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "shell/BannerSqueeze.h"
#include "shell/GameApplication.h"
#include "shell/Globals.h"
#include "shell/JavaClasses.h"
#include "shell/Store.h"

namespace shopday {
namespace {

using namespace javaClass;

void tell(const char* classPath, const char* method) { java().call({classPath, method, "()V"}); }

void tell(const char* classPath, const char* method, const std::string& text) {
    java().call({classPath, method, "(Ljava/lang/String;)V", {text}});
}

// The signature has to match the Java method: "()V" returns nothing, "()I" an int. A call that
// yields no value counts as 0, so Is_Small_Ad_Loaded() then says false.
int askAdActivity(const char* method, const char* signature = "()V") {
    return java().call({kMainActivity, method, signature, {}, "getAd"}).value_or(0);
}

}  // namespace

void demoClass::getInstance() { java().call({kMainActivity, "getInstance", format("()L%s;", kMainActivity)}); }

void demoClass::My_LanguageCodeIs(int /*id*/) { tell(kMainActivity, "call_multilang", "13"); }

void demoClass::setMultiTouchOn(bool on) { tell(kSurfaceView, on ? "multitouchon" : "multitouchoff"); }

void demoClass::notifyResumed() { tell(kAndroidJni, "resumeCallback"); }

void demoClass::Open_Share_Sheet() { tell(kAndroidJni, "SaveImageAndroidJNI", kSharedPicture); }

void demoClass::saveToGallry(const std::string& path) { tell(kAndroidJni, "SaveImageToGallery", path); }

void demoClass::ScaleMyView_Global() { bannerSqueeze(globals.ScalePixels / 100); }

void demoClass::Show_Banner() { askAdActivity("adshow"); }

void demoClass::Hide_Banner() { askAdActivity("adhide"); }

void demoClass::Show_Small_Ad() { askAdActivity("showRectAd"); }

void demoClass::Hide_Small_Ad() { askAdActivity("hideRectAd"); }

bool demoClass::Is_Small_Ad_Loaded() { return askAdActivity("isBoxLoaded", "()I") > 0; }

// Is_Small_Ad_Loaded() does not read this setting; it asks the Java side.
void demoClass::Small_Ad_Succesfully_Loaded(bool loaded) { store(key::kSmallAdLoaded, loaded); }

void demoClass::ShowFullScreenAd() {
    // The cast gives null for an application of another type, and the request is then dropped.
    if (auto* application = dynamic_cast<GameApplication*>(Application::shared())) application->ShowFullScreenAd();
}

void demoClass::ShowAdColonyAd() { tell(kAdColonyActivity, "showAdColonyVideoAd"); }

bool demoClass::isAdcolonyAdAvailable() { return settings().getBool(key::kAdColonyAvailable); }

// A view that is already in the list is ignored and starts no check.
void demoClass::addViewData(int view) {
    if (std::ranges::find(globals.viewData, view) != globals.viewData.end()) return;
    globals.viewData.push_back(view);
    checkFullAd();
}

// Looks for the first neighbours that are not one apart, in the order they were added: 3, 4
// passes, while 3, 5 and 4, 3 do not. The list is emptied either way, so the next check starts
// with new views.
void demoClass::checkFullAd() {
    std::vector<int>& views = globals.viewData;
    if (views.size() < 2) return;
    const auto gap = std::ranges::adjacent_find(views, [](int view, int next) {
        logDebug("I: %d, I+1: %d", view, next);
        // Widened first, since adding 1 to the largest int would overflow.
        return std::int64_t{view} + 1 != next;
    });
    logDebug(gap == views.end() ? "Fullscreen Ad Successfully Loaded....."
                                : "Fullscreen Ad Successfully Not Loaded.....");
    views.clear();
}

}  // namespace shopday
