// Elements of Java lists of Long: native int64_t values.
#pragma once

#include <jni.h>

#include <cstdint>

#include "jni/JavaClasses.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalRef.hpp"

namespace djinni_generated {

class BoxedLong {
 public:
  using CppType = int64_t;

  static jclass javaClass(const JavaClasses& java) { return java.boxedLong.clazz; }
  static constexpr const char* JAVA_NAME = "Long";

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, CppType value) {
    LocalRef<jobject> box(env,
                          env->CallStaticObjectMethod(java.boxedLong.clazz, java.boxedLong.valueOf,
                                                      static_cast<jlong>(value)));
    JavaException::throwIfPending(env);
    return box;
  }
  // box must be a non-null Long.
  static CppType toCpp(JNIEnv* env, const JavaClasses& java, jobject box) {
    const jlong value = env->CallLongMethod(box, java.boxedLong.unbox);
    JavaException::throwIfPending(env);
    return value;
  }
};

}  // namespace djinni_generated
