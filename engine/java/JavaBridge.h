#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

struct JavaCall {
    std::string classPath;  // with slashes, as in "java/lang/String"
    std::string method;
    std::string signature;  // as JNI writes it; the method returns nothing, an int or an object
    std::vector<std::variant<bool, int, std::string>> arguments;
    // Empty for a static method. Otherwise the class's static method that hands out the object to call.
    std::string instanceFrom;
};

// Calls into the app's Java part.
class JavaBridge : public Service<JavaBridge> {
public:
    virtual ~JavaBridge() = default;

    // The method's int, or 0 if it returns something else. Nothing if there is no JVM, no such class or method,
    // or the method throws.
    virtual std::optional<int> call(const JavaCall& call) = 0;
};

inline JavaBridge& java() { return JavaBridge::current(); }

}  // namespace engine
