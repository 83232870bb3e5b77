/*
 * Starts one JVM inside the test process, lets tests call static Java methods with strings, and
 * reports what native code left behind on the thread. Creating the machine, gaining the tagging
 * capability, tagging the thread and loading the library happen in that order, as each needs the
 * one before. Calls with and without an answer share one path, which turns a Java exception into a
 * C++ one. What the JVM prints collects in a string behind a mutex until a test takes it.
 */
#include "Jvm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/Format.h"
#include "engine/java/JniBridge.h"

// The JVM never frees what it starts with.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }

namespace shopday {
namespace {

std::mutex complaintsMutex;
std::string complaints;

// Also to stderr, because after its worst findings the JVM aborts.
jint JNICALL notePrinted(FILE* /*stream*/, const char* pattern, std::va_list arguments) {
    // Formatted once into a string, because a va_list can't be walked a second time for the second
    // destination.
    const std::string text = engine::formatList(pattern, arguments);
    const std::scoped_lock lock(complaintsMutex);
    complaints += text;
    return std::fputs(text.c_str(), stderr);
}

void require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("the JVM cannot " + what);
}

// JVMTI reads tag 0 as untagged, so the mark has to be some other number.
constexpr jlong kOwnThread = 1;

jint JNICALL countLocalReference(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong, jlong, jlong,
                                 jlong*, jlong*, jint, void* count) {
    // The tag is that of the thread whose stack holds the reference, so locals of the JVM's other
    // threads are left out.
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_tag == kOwnThread) ++*static_cast<int*>(count);
    return 0;  // go no further than the heap's roots
}

}  // namespace

Jvm& Jvm::get() {
    static Jvm jvm;
    return jvm;
}

Jvm::Jvm() {
    std::vector<JavaVMOption> options{{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(notePrinted)}};
    for (const char* option :
         {"-Xcheck:jni", "-Djava.class.path=" STAND_IN_CLASSES, "-Xint", "-Xmx32m", "-XX:-UsePerfData"}) {
        options.push_back({const_cast<char*>(option)});
    }
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};
    JavaVM* machine = nullptr;
    require(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env_), &arguments) == JNI_OK, "start");

    // Both SetTag and FollowReferences depend on this capability, so it is added before either is
    // used.
    const jvmtiCapabilities tagging{.can_tag_objects = 1};
    jthread thread = nullptr;
    require(machine->GetEnv(reinterpret_cast<void**>(&tools_), JVMTI_VERSION_1_2) == JNI_OK &&
                tools_->AddCapabilities(&tagging) == JVMTI_ERROR_NONE &&
                tools_->GetCurrentThread(&thread) == JVMTI_ERROR_NONE &&
                tools_->SetTag(thread, kOwnThread) == JVMTI_ERROR_NONE,
            "show its references");
    // GetCurrentThread handed out a local reference, which would otherwise add one to each later
    // count.
    env_->DeleteLocalRef(thread);

    tell("StandIn", "load", {SHOPDAY_LIBRARY});
}

void Jvm::tell(const char* type, const char* method, std::initializer_list<const char*> texts) {
    call(type, method, texts, false);
}

std::string Jvm::ask(const char* type, const char* method, std::initializer_list<const char*> texts) {
    return call(type, method, texts, true);
}

std::string Jvm::call(const char* type, const char* method, std::initializer_list<const char*> texts, bool answers) {
    const auto check = [&] {
        if (!env_->ExceptionCheck()) return;
        env_->ExceptionDescribe();
        require(false, std::string("call ") + method);
    };
    // An exception still pending from earlier native code stops the call here, before more JNI
    // calls are made on top of it.
    check();
    env_->PushLocalFrame(8);

    const std::string kString = "Ljava/lang/String;";
    // Two texts and an answer give "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", and
    // no texts without an answer give "()V".
    std::string signature = "(";
    std::vector<jvalue> arguments;
    for (const char* text : texts) {
        signature += kString;
        arguments.push_back({.l = text ? env_->NewStringUTF(text) : nullptr});
    }
    signature += ")" + (answers ? kString : "V");

    jclass found = env_->FindClass((std::string("org/shopday/") + type).c_str());
    check();
    jmethodID id = env_->GetStaticMethodID(found, method, signature.c_str());
    check();
    jobject answer = nullptr;
    if (answers) {
        answer = env_->CallStaticObjectMethodA(found, id, arguments.data());
    } else {
        env_->CallStaticVoidMethodA(found, id, arguments.data());
    }
    check();

    // Copied out before the frame is popped, since popping frees the local reference in answer.
    std::string text = engine::fromJava(*env_, static_cast<jstring>(answer)).value_or("");
    env_->PopLocalFrame(nullptr);
    return text;
}

bool Jvm::takePendingException() {
    const bool pending = env_->ExceptionCheck();
    env_->ExceptionClear();
    return pending;
}

int Jvm::localReferenceCount() {
    const jvmtiHeapCallbacks callbacks{.heap_reference_callback = countLocalReference};
    int count = 0;
    require(tools_->FollowReferences(0, nullptr, nullptr, &callbacks, &count) == JVMTI_ERROR_NONE, "walk its heap");
    return count;
}

std::string Jvm::takeComplaints() {
    const std::scoped_lock lock(complaintsMutex);
    return std::exchange(complaints, {});
}

}  // namespace shopday
