// Elements of Java lists of Double: native double values.
#pragma once

#include <jni.h>

#include "jni/JavaClasses.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalRef.hpp"

namespace djinni_generated {

class BoxedDouble {
 public:
  using CppType = double;

  static jclass javaClass(const JavaClasses& java) { return java.boxedDouble.clazz; }
  static constexpr const char* JAVA_NAME = "Double";

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, CppType value) {
    LocalRef<jobject> box(
        env, env->CallStaticObjectMethod(java.boxedDouble.clazz, java.boxedDouble.valueOf, value));
    JavaException::throwIfPending(env);
    return box;
  }
  // box must be a non-null Double.
  static CppType toCpp(JNIEnv* env, const JavaClasses& java, jobject box) {
    const jdouble value = env->CallDoubleMethod(box, java.boxedDouble.unbox);
    JavaException::throwIfPending(env);
    return value;
  }
};

}  // namespace djinni_generated
