#pragma once

#include "engine/core/Format.h"
#include "engine/core/Objects.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

struct VyxString {
    // `pattern` is printf's, for one int. The string goes at the end of the frame unless something takes it.
    static String* stringWithFormat(const char* pattern, int number) { return make<String>(format(pattern, number)); }
    // The caller is this string's only owner.
    static RefPtr<String> string(std::string text) { return new String(std::move(text)); }

    static const char* fetchstring(const String* subject) { return subject->text.c_str(); }
    static void applystring(String* subject, std::string text) { subject->text = std::move(text); }
};

}  // namespace shopday
