/*
 * Formats printf-style text into a string, whatever its length.
 */
#include "engine/core/Format.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    char* text = nullptr;
    // On failure the pointer is undefined, so this returns before anything could free it.
    if (vasprintf(&text, pattern, arguments) < 0) return {};
    // Frees the buffer even if copying it into the string throws.
    const std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    return text;
}

}  // namespace engine
