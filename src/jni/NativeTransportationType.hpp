// TransportationType between its Java constants and native values, by ordinal.
#pragma once

#include <jni.h>

#include "jni/JavaClasses.hpp"
#include "jni/support/JavaEnum.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/TransportationType.hpp"

namespace djinni_generated {

class NativeTransportationType {
 public:
  using CppType = razazozovu::TransportationType;

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, CppType value) {
    return enumConstant(env, java.transportationType, static_cast<int32_t>(value));
  }
  // what names the value in the java.lang.Error that a null constant raises.
  static CppType toCpp(JNIEnv* env, const JavaClasses& java, jobject constant, const char* what) {
    return static_cast<CppType>(enumOrdinal(env, java.transportationType, constant, what));
  }
};

}  // namespace djinni_generated
