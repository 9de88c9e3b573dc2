#include "jni/NativeScoreRec.hpp"

#include "jni/support/JavaException.hpp"
#include "jni/support/LocalReferenceFrame.hpp"

namespace djinni_generated {

LocalRef<jobject> NativeScoreRec::fromCpp(JNIEnv* env, const JavaClasses& java,
                                          const CppType& value) {
  const auto& c = java.scoreRec;
  LocalRef<jobject> object(
      env, env->NewObject(c.clazz, c.constructor, static_cast<jint>(value.accelScore),
                          static_cast<jint>(value.corneringScore),
                          static_cast<jint>(value.fuelScore), static_cast<jint>(value.totalScore),
                          static_cast<jlong>(value.confirmTripEndedTimestamp), value.endLat,
                          value.endLongit, static_cast<jlong>(value.endTime),
                          static_cast<jlong>(value.startTime), value.startLat, value.startLongit));
  JavaException::throwIfPending(env);
  return object;
}

NativeScoreRec::CppType NativeScoreRec::toCpp(JNIEnv* env, const JavaClasses& java,
                                              jobject object) {
  const auto& c = java.scoreRec;
  LocalReferenceFrame frame(env, 12);
  CppType value;
  value.accelScore = env->GetIntField(object, c.accelScore);
  value.corneringScore = env->GetIntField(object, c.corneringScore);
  value.fuelScore = env->GetIntField(object, c.fuelScore);
  value.totalScore = env->GetIntField(object, c.totalScore);
  value.confirmTripEndedTimestamp = env->GetLongField(object, c.confirmTripEndedTimestamp);
  value.endLat = env->GetDoubleField(object, c.endLat);
  value.endLongit = env->GetDoubleField(object, c.endLongit);
  value.endTime = env->GetLongField(object, c.endTime);
  value.startTime = env->GetLongField(object, c.startTime);
  value.startLat = env->GetDoubleField(object, c.startLat);
  value.startLongit = env->GetDoubleField(object, c.startLongit);
  return value;
}

}  // namespace djinni_generated
