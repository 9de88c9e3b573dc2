// Elements of Java lists of Long: native int64_t values.
#pragma once

#include <jni.h>

#include <cstdint>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalRef.hpp"

namespace jnisupport {

class BoxedLong {
 public:
  using CppType = int64_t;
  static constexpr const char* JAVA_NAME = "Long";

  // java.lang.Long and its boxing and unboxing methods.
  struct JavaInfo {
    jclass clazz = nullptr;
    jmethodID valueOf = nullptr;  // static (long) Long
    jmethodID longValue = nullptr;

    JavaInfo() = default;
    explicit JavaInfo(ClassLookup& lookup)
        : clazz(lookup.findClass("java/lang/Long")),
          valueOf(lookup.staticMethod(clazz, "valueOf", "(J)Ljava/lang/Long;")),
          longValue(lookup.method(clazz, "longValue", "()J")) {}
  };

  static jclass javaClass() { return java().clazz; }

  static LocalRef<jobject> fromCpp(JNIEnv* env, CppType value) {
    LocalRef<jobject> box(
        env, env->CallStaticObjectMethod(java().clazz, java().valueOf, static_cast<jlong>(value)));
    JavaException::throwIfPending(env);
    return box;
  }
  // box must be a non-null Long.
  static CppType toCpp(JNIEnv* env, jobject box) {
    const jlong value = env->CallLongMethod(box, java().longValue);
    JavaException::throwIfPending(env);
    return value;
  }

 private:
  static const JavaInfo& java() { return CachedClass<JavaInfo>::get(); }
};

}  // namespace jnisupport
