// RoadEventPoint between its Java record and the native record.
#pragma once

#include <jni.h>

#include <vector>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"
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
  // Every point of list, which must be exactly a java.util.ArrayList, copied
  // in runs by the Java helper RoadEventPointArrays into an array laid out as
  // the records, then straight into values: a few JNI calls per run instead of
  // several per point. False, with values empty, when an element
  // is null, not a RoadEventPoint or without a point type: the list must then
  // be converted point by point, which reports that element.
  static bool toCppAll(JNIEnv* env, const JavaClasses& java, jobject list,
                       std::vector<CppType>& values);
};

}  // namespace djinni_generated
