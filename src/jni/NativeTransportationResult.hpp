// TransportationResult between its Java record and the native record.
#pragma once

#include <jni.h>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/TransportationResult.hpp"

namespace djinni_generated {

class NativeTransportationResult {
 public:
  using CppType = razazozovu::TransportationResult;

  static jclass javaClass(const JavaClasses& java) { return java.transportationResult.clazz; }
  static constexpr const char* JAVA_NAME = "TransportationResult";

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, const CppType& value);
  // object must not be null; a null mType throws java.lang.Error.
  static CppType toCpp(JNIEnv* env, const JavaClasses& java, jobject object);
};

}  // namespace djinni_generated
