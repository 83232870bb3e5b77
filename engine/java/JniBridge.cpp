/*
 * Carries out a described Java call through JNI on whichever thread asks for it. The path runs
 * from call, which gets the thread's environment and opens a frame for local references, through
 * attempt, which finds the class and converts the arguments, to callStatic or callInstance. Those
 * return early when a lookup fails; call then clears any pending exception and answers with
 * nothing. Until setVirtualMachine has stored a machine, every call answers with nothing.
 */
#include "engine/java/JniBridge.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<JavaVM*> virtualMachine = nullptr;

// A thread that the JVM does not know is attached at its first call, and must be detached before it ends.
class Attachment {
public:
    // A daemon thread does not hold up the JVM's shutdown. If attaching fails, env stays null and
    // the destructor has nothing to detach.
    explicit Attachment(JavaVM& machine) : machine_(machine) {
        if (machine_.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) env = nullptr;
    }
    ~Attachment() {
        if (env) machine_.DetachCurrentThread();
    }

    JNIEnv* env = nullptr;

private:
    JavaVM& machine_;
};

JNIEnv* threadEnvironment() {
    JavaVM* machine = virtualMachine;
    if (!machine) return nullptr;
    // A thread that the JVM already knows is used as it is, and is not detached from here.
    if (void* env = nullptr; machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    // Built once per thread and destroyed when the thread ends, which is when it detaches.
    thread_local const Attachment attachment(*machine);
    return attachment.env;
}

struct ToJava {
    JNIEnv& env;

    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(const std::string& value) const { return {.l = env.NewStringUTF(value.c_str())}; }
};

// The character after the closing bracket: in "(I)V" the bracket is at 2, so the answer is the V
// at 3.
char returnKind(const JavaCall& call) { return call.signature.at(call.signature.find(')') + 1); }

std::optional<int> callStatic(JNIEnv& env, jclass type, const JavaCall& call, const jvalue* arguments) {
    jmethodID method = env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (!method) return std::nullopt;
    if (returnKind(call) == 'I') return env.CallStaticIntMethodA(type, method, arguments);
    if (returnKind(call) == 'V') {
        env.CallStaticVoidMethodA(type, method, arguments);
    } else {
        env.CallStaticObjectMethodA(type, method, arguments);
    }
    // Marks success for a method without an int; an empty answer is kept for failure.
    return 0;
}

std::optional<int> callInstance(JNIEnv& env, jclass type, const JavaCall& call, const jvalue* arguments) {
    // The getter must take nothing and return its own class: for "java/lang/String" the signature
    // is "()Ljava/lang/String;".
    jmethodID getter = env.GetStaticMethodID(type, call.instanceFrom.c_str(), ("()L" + call.classPath + ";").c_str());
    if (!getter) return std::nullopt;
    jobject instance = env.CallStaticObjectMethod(type, getter);
    // Checked before the next lookup, because most JNI functions must not be called while an
    // exception is pending.
    if (env.ExceptionCheck() || !instance) return std::nullopt;

    jmethodID method = env.GetMethodID(type, call.method.c_str(), call.signature.c_str());
    if (!method) return std::nullopt;
    if (returnKind(call) == 'I') return env.CallIntMethodA(instance, method, arguments);
    if (returnKind(call) == 'V') {
        env.CallVoidMethodA(instance, method, arguments);
    } else {
        env.CallObjectMethodA(instance, method, arguments);
    }
    return 0;
}

// May leave local references and an exception behind.
std::optional<int> attempt(JNIEnv& env, const JavaCall& call) {
    jclass type = env.FindClass(call.classPath.c_str());
    if (!type) return std::nullopt;
    std::vector<jvalue> arguments;
    for (const auto& argument : call.arguments) {
        arguments.push_back(std::visit(ToJava{env}, argument));
        // NewStringUTF throws when memory runs out, and the method must not be called with that
        // pending.
        if (env.ExceptionCheck()) return std::nullopt;
    }
    return (call.instanceFrom.empty() ? callStatic : callInstance)(env, type, call, arguments.data());
}

}  // namespace

void JniBridge::setVirtualMachine(JavaVM* machine) { virtualMachine = machine; }

std::optional<int> JniBridge::call(const JavaCall& call) {
    JNIEnv* env = threadEnvironment();
    if (!env) return std::nullopt;

    constexpr jint kLocalReferences = 16;
    std::optional<int> answer;
    // The frame frees the class, the strings and any returned object together. A native thread
    // that stays attached would otherwise pile them up, as it never returns to Java.
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        answer = attempt(*env, call);
        env->PopLocalFrame(nullptr);
    }
    // Covers a failed PushLocalFrame as well as lookups and the method itself; left pending, the
    // exception would upset the thread's next JNI call.
    if (!env->ExceptionCheck()) return answer;
    env->ExceptionClear();
    return std::nullopt;
}

std::optional<std::string> fromJava(JNIEnv& env, jstring text) {
    const char* characters = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return std::nullopt;
    // The characters belong to the JVM and are gone after the release.
    std::string copy = characters;
    env.ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace engine
