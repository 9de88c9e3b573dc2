// The common frame of every native method: the body runs only on a completely
// loaded binding, and any exception it throws becomes a pending Java exception
// while Java receives the failure value (0, null or false).
#pragma once

#include <jni.h>

#include "jni/JavaClasses.hpp"
#include "jni/support/ExceptionTranslation.hpp"

template <typename Result, typename Body>
Result runNativeMethod(JNIEnv* env, Result failureValue, Body&& body) noexcept {
  try {
    return body(JavaClasses::get());
  } catch (...) {
    setPendingFromCurrentException(env);
    return failureValue;
  }
}

template <typename Body>
void runVoidNativeMethod(JNIEnv* env, Body&& body) noexcept {
  try {
    body(JavaClasses::get());
  } catch (...) {
    setPendingFromCurrentException(env);
  }
}
