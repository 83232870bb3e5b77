#pragma once

#include <cstdarg>
#include <string>

namespace engine {

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
std::string formatList(const char* pattern, std::va_list arguments);

}  // namespace engine
