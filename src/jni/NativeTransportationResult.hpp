// TransportationResult between its Java record and the native record.
#pragma once

#include <jni.h>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/TransportationResult.hpp"

namespace djinni_generated {

class NativeTransportationResult {
 public:
  using CppType = razazozovu::TransportationResult;

  static constexpr const char* JAVA_NAME = "TransportationResult";

  // The Java record's class, constructor and fields, in field order.
  struct JavaInfo {
    jclass clazz = nullptr;
    jmethodID constructor = nullptr;
    jfieldID type = nullptr, confidence = nullptr;

    JavaInfo() = default;
    explicit JavaInfo(jnisupport::ClassLookup& lookup);
  };

  static jclass javaClass() { return java().clazz; }

  static jnisupport::LocalRef<jobject> fromCpp(JNIEnv* env, const CppType& value);
  // object must not be null; a null mType throws java.lang.Error.
  static CppType toCpp(JNIEnv* env, jobject object);

 private:
  static const JavaInfo& java() { return jnisupport::CachedClass<JavaInfo>::get(); }
};

}  // namespace djinni_generated
