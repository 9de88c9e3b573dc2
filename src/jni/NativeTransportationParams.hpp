// TransportationParams between its Java record and the native record.
#pragma once

#include <jni.h>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/TransportationParams.hpp"

namespace djinni_generated {

class NativeTransportationParams {
 public:
  using CppType = razazozovu::TransportationParams;

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, const CppType& value);
  // object must not be null; a null mTransportationType throws java.lang.Error.
  static CppType toCpp(JNIEnv* env, const JavaClasses& java, jobject object);
};

}  // namespace djinni_generated
