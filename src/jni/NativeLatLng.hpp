// LatLng between its Java record and the native record.
#pragma once

#include <jni.h>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/LatLng.hpp"

namespace djinni_generated {

class NativeLatLng {
 public:
  using CppType = razazozovu::LatLng;

  static jclass javaClass(const JavaClasses& java) { return java.latLng.clazz; }
  static constexpr const char* JAVA_NAME = "LatLng";

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, const CppType& value);
  // object must not be null.
  static CppType toCpp(JNIEnv* env, const JavaClasses& java, jobject object);
};

}  // namespace djinni_generated
