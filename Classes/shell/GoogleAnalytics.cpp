/*
 * Hands analytics calls from the game to static methods of one Java class. The public operations
 * differ only in the Java method name, the hand-written JNI signature and the arguments they give
 * to a shared helper.
 */
#include "shell/GoogleAnalytics.h"

#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "shell/JavaClasses.h"

namespace shopday {
namespace {

constexpr auto kLogTag = "GoogleAnalyticsJni";

// The signature has to list the argument types in order, since Java finds a method by name and
// signature together: sendEvent's three strings and one int need three String entries and then I.
// A call that fails is logged and dropped, so the caller is not told.
void forward(const std::string& method, const char* signature, const auto&... arguments) {
    if (!engine::java().call({javaClass::kAnalytics, method, signature, {arguments...}})) {
        engine::logTagged(kLogTag, "Failed to find static method of " + method);
    }
}

}  // namespace

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) { forward("setTrackUncaughtExceptions", "(Z)V", track); }

void GoogleAnalytics::setDispatchInterval(int seconds) { forward("setDispatchInterval", "(I)V", seconds); }

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    forward("setTrackerWithTrackingId", "(Ljava/lang/String;)V", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::logTagged(kLogTag, "called");
    forward("sendScreen", "(Ljava/lang/String;)V", name);
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value) {
    forward("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", category, action, label, value);
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    forward("setCustomDimension", "(ILjava/lang/String;)V", index, value);
}

}  // namespace shopday
