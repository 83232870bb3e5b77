#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Warning, Error };
using LogSink = std::function<void(LogLevel, const std::string& line)>;

// Lines of at least `threshold` go to `sink`, or to stderr without one. At first the threshold is Warning.
void configureLog(LogLevel threshold, LogSink sink = {});

// Any thread may log, with or without an Engine.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);
// A debug line of the platform's log, whose lines carry a tag.
void logTagged(const char* tag, const std::string& text);

}  // namespace engine
