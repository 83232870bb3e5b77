#pragma once

#include <jni.h>

#include "engine/java/JavaBridge.h"

namespace engine {

// The bridge to the JVM that has loaded the library, if one has.
class JniBridge final : public JavaBridge {
public:
    static void setVirtualMachine(JavaVM* machine);

    std::optional<int> call(const JavaCall& call) override;
};

// The characters of a Java string; nothing for null.
std::optional<std::string> fromJava(JNIEnv& env, jstring text);

}  // namespace engine
