/*
 * Formats log lines and passes them to a sink or stderr, with one mutex guarding both the settings
 * and the output.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/core/Format.h"

namespace engine {
namespace {

std::mutex logMutex;
LogLevel logThreshold = LogLevel::Warning;
LogSink logSink;

void write(LogLevel level, const char* pattern, std::va_list arguments) {
    // Indexed by LogLevel, so the order must match the enum.
    constexpr std::array kPrefixes{"", "warning: ", "error: "};
    // Held while the sink runs, so lines never interleave. A sink must not log or call
    // configureLog() itself, as the mutex is not recursive.
    const std::scoped_lock lock(logMutex);
    // Lines below the threshold are dropped before the cost of formatting.
    if (level < logThreshold) return;
    const std::string line = formatList(pattern, arguments);
    if (logSink) {
        logSink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", kPrefixes.at(static_cast<std::size_t>(level)), line.c_str());
    }
}

}  // namespace

void configureLog(LogLevel threshold, LogSink sink) {
    const std::scoped_lock lock(logMutex);
    logThreshold = threshold;
    logSink = std::move(sink);
}

void logDebug(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Debug, pattern, arguments);
    va_end(arguments);
}

void logWarning(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Warning, pattern, arguments);
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, pattern, arguments);
    va_end(arguments);
}

// The text goes in as an argument, so a percent sign in it is printed as it is.
void logTagged(const char* tag, const std::string& text) { logDebug("%s: %s", tag, text.c_str()); }

}  // namespace engine
