// Elements of Java lists of Double: native double values.
#pragma once

#include <jni.h>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalRef.hpp"

namespace jnisupport {

class BoxedDouble {
 public:
  using CppType = double;
  static constexpr const char* JAVA_NAME = "Double";

  // java.lang.Double and its boxing and unboxing methods.
  struct JavaInfo {
    jclass clazz = nullptr;
    jmethodID valueOf = nullptr;  // static (double) Double
    jmethodID doubleValue = nullptr;

    JavaInfo() = default;
    explicit JavaInfo(ClassLookup& lookup)
        : clazz(lookup.findClass("java/lang/Double")),
          valueOf(lookup.staticMethod(clazz, "valueOf", "(D)Ljava/lang/Double;")),
          doubleValue(lookup.method(clazz, "doubleValue", "()D")) {}
  };

  static jclass javaClass() { return java().clazz; }

  static LocalRef<jobject> fromCpp(JNIEnv* env, CppType value) {
    LocalRef<jobject> box(env, env->CallStaticObjectMethod(java().clazz, java().valueOf, value));
    JavaException::throwIfPending(env);
    return box;
  }
  // box must be a non-null Double.
  static CppType toCpp(JNIEnv* env, jobject box) {
    const jdouble value = env->CallDoubleMethod(box, java().doubleValue);
    JavaException::throwIfPending(env);
    return value;
  }

 private:
  static const JavaInfo& java() { return CachedClass<JavaInfo>::get(); }
};

}  // namespace jnisupport
