#pragma once

#include <jni.h>

// The library's entry: creates the application, which Application::shared() then hands out for the rest of the
// process. A JVM that loads the library calls it; a program without one calls it itself.
void nativeAppInit(JNIEnv* env);
