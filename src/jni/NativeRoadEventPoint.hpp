// RoadEventPoint between its Java record and the native record.
#pragma once

#include <jni.h>

#include "jni/JavaClasses.hpp"
#include "jni/LocalRef.hpp"
#include "razazozovu/RoadEventPoint.hpp"

namespace djinni_generated {

class NativeRoadEventPoint {
 public:
  using CppType = razazozovu::RoadEventPoint;

  static jclass javaClass(const JavaClasses& java) { return java.roadEventPoint.clazz; }
  static constexpr const char* JAVA_NAME = "RoadEventPoint";

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, const CppType& value);
  // object must not be null; a null mMtype throws java.lang.Error.
  static CppType toCpp(JNIEnv* env, const JavaClasses& java, jobject object);
};

}  // namespace djinni_generated
