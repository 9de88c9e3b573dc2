/*
 * Converts ScoreRec between the Java record and the native one: the JavaInfo constructor looks up
 * the class, its eleven-argument constructor and each field once, and fromCpp and toCpp use them
 * through the cached java().
 */
#include "jni/NativeScoreRec.hpp"

#include "jni/support/JavaException.hpp"
#include "jni/support/LocalReferenceFrame.hpp"

namespace djinni_generated {

using jnisupport::JavaException;
using jnisupport::LocalRef;
using jnisupport::LocalReferenceFrame;

// The signature lists four ints, a long, two doubles, two longs and two doubles; fromCpp's
// NewObject call must pass its arguments in exactly this order, with end time before start time.
NativeScoreRec::JavaInfo::JavaInfo(jnisupport::ClassLookup& lookup)
    : clazz(lookup.findPackageClass(JAVA_NAME)),
      constructor(lookup.method(clazz, "<init>", "(IIIIJDDJJDD)V")),
      accelScore(lookup.field(clazz, "mAccelScore", "I")),
      corneringScore(lookup.field(clazz, "mCorneringScore", "I")),
      fuelScore(lookup.field(clazz, "mFuelScore", "I")),
      totalScore(lookup.field(clazz, "mTotalScore", "I")),
      confirmTripEndedTimestamp(lookup.field(clazz, "mConfirmTripEndedTimestamp", "J")),
      endLat(lookup.field(clazz, "mEndLat", "D")),
      endLongit(lookup.field(clazz, "mEndLongit", "D")),
      endTime(lookup.field(clazz, "mEndTime", "J")),
      startTime(lookup.field(clazz, "mStartTime", "J")),
      startLat(lookup.field(clazz, "mStartLat", "D")),
      startLongit(lookup.field(clazz, "mStartLongit", "D")) {}

LocalRef<jobject> NativeScoreRec::fromCpp(JNIEnv* env, const CppType& value) {
  const JavaInfo& c = java();
  // Each value is cast to its exact JNI type because NewObject is variadic and unchecked: a 32-bit
  // int passed where the signature says J would be read as 64 bits.
  LocalRef<jobject> object(
      env, env->NewObject(c.clazz, c.constructor, static_cast<jint>(value.accelScore),
                          static_cast<jint>(value.corneringScore),
                          static_cast<jint>(value.fuelScore), static_cast<jint>(value.totalScore),
                          static_cast<jlong>(value.confirmTripEndedTimestamp), value.endLat,
                          value.endLongit, static_cast<jlong>(value.endTime),
                          static_cast<jlong>(value.startTime), value.startLat, value.startLongit));
  // A failed construction leaves null and a pending exception; that becomes a throw here.
  JavaException::throwIfPending(env);
  return object;
}

NativeScoreRec::CppType NativeScoreRec::toCpp(JNIEnv* env, jobject object) {
  const JavaInfo& c = java();
  LocalReferenceFrame frame(env, 12);
  CppType value;
  // Eleven primitive reads, one JNI call each, copied straight into the native fields.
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
