// RoadEventPoint between its Java record and the native record.
#pragma once

#include <jni.h>

#include <vector>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/RoadEventPoint.hpp"

namespace djinni_generated {

class NativeRoadEventPoint {
 public:
  using CppType = razazozovu::RoadEventPoint;
  static constexpr const char* JAVA_NAME = "RoadEventPoint";

  // The Java record's class, constructor and fields, in field order, and the
  // Java helper that copies runs of points into a primitive array.
  struct JavaInfo {
    jclass clazz = nullptr;
    jmethodID constructor = nullptr;
    jfieldID lat = nullptr, lng = nullptr, time = nullptr, speed = nullptr, mtype = nullptr;
    jclass arraysClass = nullptr;
    jmethodID copy = nullptr;  // static (ArrayList, int from, int count, long[] fields) boolean

    JavaInfo() = default;
    explicit JavaInfo(jnisupport::ClassLookup& lookup);
  };

  static jclass javaClass() { return java().clazz; }
  static jnisupport::LocalRef<jobject> fromCpp(JNIEnv* env, const CppType& value);
  // object must not be null; a null mMtype throws java.lang.Error.
  static CppType toCpp(JNIEnv* env, jobject object);
  // Every point of list, which must be exactly a java.util.ArrayList, copied
  // in runs by the Java helper RoadEventPointArrays into an array laid out as
  // the records, then straight into values: a few JNI calls per run instead of
  // several per point. False, with values empty, when an element
  // is null, not a RoadEventPoint or without a point type: the list must then
  // be converted point by point, which reports that element.
  static bool toCppAll(JNIEnv* env, jobject list, std::vector<CppType>& values);

 private:
  static const JavaInfo& java() { return jnisupport::CachedClass<JavaInfo>::get(); }
};

}  // namespace djinni_generated
