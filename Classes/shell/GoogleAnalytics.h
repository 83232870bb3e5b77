#pragma once

#include <string>

namespace shopday {

// Each operation goes to the method of the same name of the Java side's analytics bridge.
class GoogleAnalytics {
public:
    static void setTrackUncaughtExceptions(bool track);
    static void setDispatchInterval(int seconds);
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label, int value);
    static void setCustomDimension(int index, const std::string& value);
};

}  // namespace shopday
