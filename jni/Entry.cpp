/*
 * Starts the game when the JVM loads the library: JNI_OnLoad makes sure of JNI 1.6, gives
 * JniBridge the machine, and only then creates the application, whose constructor thus finds the
 * bridge ready.
 */
#include "jni/Entry.h"

#include "engine/core/Log.h"
#include "engine/java/JniBridge.h"
#include "shell/GameApplication.h"

void nativeAppInit(JNIEnv* /*env*/) {
    engine::logTagged("main", "nativeAppInit");
    new shopday::GameApplication;
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    engine::JniBridge::setVirtualMachine(machine);
    nativeAppInit(static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}
