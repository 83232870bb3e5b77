#pragma once

#include <jni.h>
#include <jvmti.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace shopday {

// A real JVM, under -Xcheck:jni, that runs the stand-in in java/ and has loaded the library. A process can have only
// one, so it is made at first use and stays. Use it from that same thread.
class Jvm {
public:
    static Jvm& get();

    // Call a static method of the stand-in that takes strings, of which any may be null. If it throws, so do they.
    void tell(const char* type, const char* method, std::initializer_list<const char*> texts = {});
    std::string ask(const char* type, const char* method, std::initializer_list<const char*> texts = {});

    // What native code has left behind on this thread. An exception is cleared by asking.
    bool takePendingException();
    int localReferenceCount();
    // All that the JVM has printed since the last call, which is where -Xcheck:jni complains.
    static std::string takeComplaints();

private:
    Jvm();
    std::string call(const char* type, const char* method, std::initializer_list<const char*> texts, bool answers);

    JNIEnv* env_ = nullptr;
    jvmtiEnv* tools_ = nullptr;
};

}  // namespace shopday
