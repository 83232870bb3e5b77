// The native methods of the Java package org.shopday. Java calls them on any thread, so each only takes its
// arguments and leaves the work to the main loop.

#include <jni.h>

#include "engine/core/MainLoop.h"
#include "engine/java/JniBridge.h"
#include "shell/JavaNotices.h"

using engine::fromJava;
using engine::postToMainLoop;
namespace notice = shopday::notice;

extern "C" {

// The text is converted before it is posted, on Java's own thread. `env` is valid only on that
// thread and `room` only until this call returns, while the lambda runs later and holds a string
// of its own.
JNIEXPORT void JNICALL Java_org_shopday_AndroidJNI_ScaleMyView(JNIEnv* env, jobject, jstring room) {
    postToMainLoop([text = fromJava(*env, room)] { notice::ScaleMyView(text); });
}

JNIEXPORT void JNICALL Java_org_shopday_AndroidJNI_getMountFilePath(JNIEnv* env, jobject, jstring path) {
    postToMainLoop([text = fromJava(*env, path)] { notice::getMountFilePath(text); });
}

// Without arguments there is nothing to convert, so the notice itself is posted. The JVM finds
// such functions by a name made of package, class and method, so a new name here needs the same
// change in Java.
JNIEXPORT void JNICALL Java_org_shopday_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject) {
    postToMainLoop(notice::isAdColonyAdAvailable);
}

JNIEXPORT void JNICALL Java_org_shopday_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject) {
    postToMainLoop(notice::AdColonyVideoShown);
}

JNIEXPORT void JNICALL Java_org_shopday_AndroidJNI_saveShareCallback(JNIEnv*, jobject) {
    postToMainLoop(notice::saveShareCallback);
}

JNIEXPORT void JNICALL Java_org_shopday_AndroidJNI_chartBoostClosed(JNIEnv*, jobject) {
    postToMainLoop(notice::chartBoostClosed);
}

JNIEXPORT void JNICALL Java_org_shopday_AndroidJNI_chartBoostFailed(JNIEnv*, jobject) {
    postToMainLoop(notice::chartBoostFailed);
}

JNIEXPORT void JNICALL Java_org_shopday_AndroidJNI_interstialAdClosed(JNIEnv*, jobject) {
    postToMainLoop(notice::interstialAdClosed);
}

// Java waits for this answer, so it is given at once on the calling thread instead of through the
// main loop. The new string is a local reference, which the JVM releases.
JNIEXPORT jstring JNICALL Java_org_shopday_AsyncExtractor_getKeyValue(JNIEnv* env, jobject) {
    return env->NewStringUTF(SHOPDAY_EXPANSION_KEY);
}

}  // extern "C"
