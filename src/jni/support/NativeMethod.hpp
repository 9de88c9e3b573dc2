// The common frame of every native method: the body runs only on a completely
// loaded binding, and any exception it throws becomes a pending Java exception
// while Java receives the failure value (0, null or false).
#pragma once

#include <jni.h>

#include "jni/support/ExceptionTranslation.hpp"
#include "jni/support/LoadedClasses.hpp"

namespace jnisupport {

template <typename Result, typename Body>
Result runNativeMethod(JNIEnv* env, Result failureValue, Body&& body) noexcept {
  try {
    LoadedClasses::requireLoaded();
    return body();
  } catch (...) {
    setPendingFromCurrentException(env);
    return failureValue;
  }
}

template <typename Body>
void runVoidNativeMethod(JNIEnv* env, Body&& body) noexcept {
  try {
    LoadedClasses::requireLoaded();
    body();
  } catch (...) {
    setPendingFromCurrentException(env);
  }
}

}  // namespace jnisupport
