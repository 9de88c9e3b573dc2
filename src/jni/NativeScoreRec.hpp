// ScoreRec between its Java record and the native record.
#pragma once

#include <jni.h>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/ScoreRec.hpp"

namespace djinni_generated {

class NativeScoreRec {
 public:
  using CppType = razazozovu::ScoreRec;

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, const CppType& value);
  // object must not be null.
  static CppType toCpp(JNIEnv* env, const JavaClasses& java, jobject object);
};

}  // namespace djinni_generated
