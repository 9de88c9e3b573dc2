// ScoreRec between its Java record and the native record.
#pragma once

#include <jni.h>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/ScoreRec.hpp"

namespace djinni_generated {

class NativeScoreRec {
 public:
  using CppType = razazozovu::ScoreRec;
  static constexpr const char* JAVA_NAME = "ScoreRec";

  // The Java record's class, constructor and fields, in field order.
  struct JavaInfo {
    jclass clazz = nullptr;
    jmethodID constructor = nullptr;
    jfieldID accelScore = nullptr, corneringScore = nullptr, fuelScore = nullptr,
             totalScore = nullptr, confirmTripEndedTimestamp = nullptr, endLat = nullptr,
             endLongit = nullptr, endTime = nullptr, startTime = nullptr, startLat = nullptr,
             startLongit = nullptr;

    JavaInfo() = default;
    explicit JavaInfo(jnisupport::ClassLookup& lookup);
  };

  static jnisupport::LocalRef<jobject> fromCpp(JNIEnv* env, const CppType& value);
  // object must not be null.
  static CppType toCpp(JNIEnv* env, jobject object);

 private:
  static const JavaInfo& java() { return jnisupport::CachedClass<JavaInfo>::get(); }
};

}  // namespace djinni_generated
