// Native methods of com.razazozovu.postprocess.gen.TripDirectionSettings: the process-wide
// settings, passed unchanged in both directions.
#include "jni/support/NativeMethod.hpp"
#include "razazozovu/TripDirectionSettings.hpp"

using jnisupport::runNativeMethod;
using jnisupport::runVoidNativeMethod;
using razazozovu::TripDirectionSettings;

extern "C" {

// Every getter here passes a capture-free [] lambda, since it reads only static state. Each hands
// runNativeMethod a fallback result: JNI_FALSE for booleans, 0 for ints and 0.0 for doubles.
JNIEXPORT jboolean JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_isDebugMode(JNIEnv* env, jclass) {
  return runNativeMethod<jboolean>(env, JNI_FALSE, []() {
    // JNI_TRUE and JNI_FALSE are integer macros, so the ternary has type int. The static_cast
    // makes the lambda return jboolean, the type runNativeMethod is instantiated with.
    return static_cast<jboolean>(TripDirectionSettings::isDebugMode() ? JNI_TRUE : JNI_FALSE);
  });
}

// The exported name follows JNI's Java_<package>_<class>_<method> form, and extern "C" above keeps
// it unmangled so the JVM can find it.
JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setDebugMode(
    JNIEnv* env, jclass, jboolean value) {
  // Every setter passes an [&] lambda that captures value. Any non-zero jboolean counts as true,
  // so a raw byte of 2 turns debug mode on.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setDebugMode(value != JNI_FALSE); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getCoordDistanceCoef(JNIEnv* env,
                                                                               jclass) {
  // A failed read and a stored 0.0 both reach Java as 0.0; nothing in the return value tells them
  // apart.
  return runNativeMethod<jdouble>(env, 0.0,
                                  []() { return TripDirectionSettings::getCoordDistanceCoef(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setCoordDistanceCoef(JNIEnv* env, jclass,
                                                                               jdouble value) {
  // No range or NaN check is made here, so whatever double Java sends, negative or infinite
  // included, reaches the native setter.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setCoordDistanceCoef(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getSignificantlyBigCoef(JNIEnv* env,
                                                                                  jclass) {
  // Reads the static value afresh on every call; nothing is cached on the JNI side.
  return runNativeMethod<jdouble>(
      env, 0.0, []() { return TripDirectionSettings::getSignificantlyBigCoef(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setSignificantlyBigCoef(JNIEnv* env,
                                                                                  jclass,
                                                                                  jdouble value) {
  // value is captured by reference and read only when runVoidNativeMethod invokes the lambda.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setSignificantlyBigCoef(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getMinSpeed(JNIEnv* env, jclass) {
  // The result returns to Java unchanged as a jdouble, with 0.0 on the failure path.
  return runNativeMethod<jdouble>(env, 0.0, []() { return TripDirectionSettings::getMinSpeed(); });
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setMinSpeed(
    JNIEnv* env, jclass, jdouble value) {
  // A zero or negative minimum speed is forwarded without checking.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setMinSpeed(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getCorneringCoordDistanceCoef(JNIEnv* env,
                                                                                        jclass) {
  // The cornering coefficients are settings separate from getCoordDistanceCoef and
  // getSignificantlyBigCoef; nothing here copies one pair into the other.
  return runNativeMethod<jdouble>(
      env, 0.0, []() { return TripDirectionSettings::getCorneringCoordDistanceCoef(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setCorneringCoordDistanceCoef(
    JNIEnv* env, jclass, jdouble value) {
  // runVoidNativeMethod takes no fallback value, since a void native method returns nothing to
  // Java even on failure.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setCorneringCoordDistanceCoef(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getCorneringSignificantlyBigCoef(
    JNIEnv* env, jclass) {
  // Same shape as getCorneringCoordDistanceCoef, with 0.0 returned on the failure path.
  return runNativeMethod<jdouble>(
      env, 0.0, []() { return TripDirectionSettings::getCorneringSignificantlyBigCoef(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setCorneringSignificantlyBigCoef(
    JNIEnv* env, jclass, jdouble value) {
  runVoidNativeMethod(env,
                      [&]() { TripDirectionSettings::setCorneringSignificantlyBigCoef(value); });
}

JNIEXPORT jint JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getEdgePriorityPointsCount(JNIEnv* env,
                                                                                     jclass) {
  // The native result is returned as a jint, a signed 32-bit Java int, with 0 as the fallback.
  return runNativeMethod<jint>(
      env, 0, []() { return TripDirectionSettings::getEdgePriorityPointsCount(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setEdgePriorityPointsCount(JNIEnv* env,
                                                                                     jclass,
                                                                                     jint value) {
  // Java ints are signed, so a negative count can arrive here, and it is forwarded as is.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setEdgePriorityPointsCount(value); });
}

JNIEXPORT jint JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getMaxRequestCount(JNIEnv* env, jclass) {
  // Reads the request limit. 0 is returned both when the limit is 0 and when the read fails.
  return runNativeMethod<jint>(env, 0,
                               []() { return TripDirectionSettings::getMaxRequestCount(); });
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setMaxRequestCount(
    JNIEnv* env, jclass, jint value) {
  // A limit of 0 or below reaches the native setter unchanged.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setMaxRequestCount(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getStraightRoadMaxTurnScore(JNIEnv* env,
                                                                                      jclass) {
  // The straight-road maximum and the significantly-big score are two independent doubles, and
  // this code enforces no ordering between them.
  return runNativeMethod<jdouble>(
      env, 0.0, []() { return TripDirectionSettings::getStraightRoadMaxTurnScore(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setStraightRoadMaxTurnScore(
    JNIEnv* env, jclass, jdouble value) {
  // The score is forwarded without comparing it to getSignificantlyBigTurnsScore.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setStraightRoadMaxTurnScore(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getSignificantlyBigTurnsScore(JNIEnv* env,
                                                                                        jclass) {
  return runNativeMethod<jdouble>(
      env, 0.0, []() { return TripDirectionSettings::getSignificantlyBigTurnsScore(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setSignificantlyBigTurnsScore(
    JNIEnv* env, jclass, jdouble value) {
  // Forwarded unchanged, without regard to the straight-road maximum score.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setSignificantlyBigTurnsScore(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getSlightTurnFactor(JNIEnv* env, jclass) {
  // The factor comes back unchanged as a jdouble, with 0.0 on the failure path.
  return runNativeMethod<jdouble>(env, 0.0,
                                  []() { return TripDirectionSettings::getSlightTurnFactor(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setSlightTurnFactor(JNIEnv* env, jclass,
                                                                              jdouble value) {
  // The slight-turn factor is forwarded as given; 0 and negative values are not rejected here.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setSlightTurnFactor(value); });
}

JNIEXPORT jint JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getCorneringPointCount(JNIEnv* env,
                                                                                 jclass) {
  // The cornering point count is a jint setting of its own, separate from
  // getEdgePriorityPointsCount.
  return runNativeMethod<jint>(env, 0,
                               []() { return TripDirectionSettings::getCorneringPointCount(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setCorneringPointCount(JNIEnv* env,
                                                                                 jclass,
                                                                                 jint value) {
  // A negative cornering point count is forwarded unchanged.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setCorneringPointCount(value); });
}

// The burst-cleaning switch and its parameters getBurstMaxFixes and getBurstOffsetMetres are
// written independently, so setting a parameter does not turn the switch on.
JNIEXPORT jboolean JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_isBurstCleaning(JNIEnv* env, jclass) {
  return runNativeMethod<jboolean>(env, JNI_FALSE, []() {
    return static_cast<jboolean>(TripDirectionSettings::isBurstCleaning() ? JNI_TRUE : JNI_FALSE);
  });
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setBurstCleaning(
    JNIEnv* env, jclass, jboolean value) {
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setBurstCleaning(value != JNI_FALSE); });
}

JNIEXPORT jint JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getBurstMaxFixes(JNIEnv* env, jclass) {
  // The fix limit crosses as a jint, with 0 as the fallback.
  return runNativeMethod<jint>(env, 0, []() { return TripDirectionSettings::getBurstMaxFixes(); });
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setBurstMaxFixes(
    JNIEnv* env, jclass, jint value) {
  // The burst fix limit is forwarded as a jint; 0 or negative values are not rejected here.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setBurstMaxFixes(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getBurstOffsetMetres(JNIEnv* env,
                                                                               jclass) {
  // Reads the burst offset as a jdouble, with 0.0 on the failure path.
  return runNativeMethod<jdouble>(env, 0.0,
                                  []() { return TripDirectionSettings::getBurstOffsetMetres(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setBurstOffsetMetres(JNIEnv* env, jclass,
                                                                               jdouble value) {
  // Forwards the offset as given; a negative value is not rejected here.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setBurstOffsetMetres(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getNeighbourAgreementMetres(JNIEnv* env,
                                                                                      jclass) {
  // The agreement distance and the agreement fraction are separate doubles, and nothing here
  // relates one to the other.
  return runNativeMethod<jdouble>(
      env, 0.0, []() { return TripDirectionSettings::getNeighbourAgreementMetres(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setNeighbourAgreementMetres(
    JNIEnv* env, jclass, jdouble value) {
  // The agreement distance is forwarded unchanged, whatever the current fraction is.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setNeighbourAgreementMetres(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getNeighbourAgreementFraction(JNIEnv* env,
                                                                                        jclass) {
  return runNativeMethod<jdouble>(
      env, 0.0, []() { return TripDirectionSettings::getNeighbourAgreementFraction(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setNeighbourAgreementFraction(
    JNIEnv* env, jclass, jdouble value) {
  // No check is made that the fraction lies between 0 and 1, so 1.5 would reach the native setter
  // as 1.5.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setNeighbourAgreementFraction(value); });
}

// Same mapping as isDebugMode. This switch is separate from getSpeedCleaningFactor and
// getSpeedCleaningMinSpeed.
JNIEXPORT jboolean JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_isSpeedCleaning(JNIEnv* env, jclass) {
  return runNativeMethod<jboolean>(env, JNI_FALSE, []() {
    return static_cast<jboolean>(TripDirectionSettings::isSpeedCleaning() ? JNI_TRUE : JNI_FALSE);
  });
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setSpeedCleaning(
    JNIEnv* env, jclass, jboolean value) {
  // Any non-zero byte enables speed cleaning.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setSpeedCleaning(value != JNI_FALSE); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getSpeedCleaningFactor(JNIEnv* env,
                                                                                 jclass) {
  // Returns the speed-cleaning factor unchanged, or 0.0 on the failure path.
  return runNativeMethod<jdouble>(env, 0.0,
                                  []() { return TripDirectionSettings::getSpeedCleaningFactor(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setSpeedCleaningFactor(JNIEnv* env,
                                                                                 jclass,
                                                                                 jdouble value) {
  // A zero or negative factor is forwarded without checking.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setSpeedCleaningFactor(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getSpeedCleaningMinSpeed(JNIEnv* env,
                                                                                   jclass) {
  return runNativeMethod<jdouble>(
      env, 0.0, []() { return TripDirectionSettings::getSpeedCleaningMinSpeed(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setSpeedCleaningMinSpeed(JNIEnv* env,
                                                                                   jclass,
                                                                                   jdouble value) {
  // This minimum speed is separate from the one set by setMinSpeed, and this setter writes only
  // its own.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setSpeedCleaningMinSpeed(value); });
}

// Like the other two cleaning switches, the stop-drift switch reads false on the failure path, the
// same as a switch that is off.
JNIEXPORT jboolean JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_isStopDriftCleaning(JNIEnv* env, jclass) {
  return runNativeMethod<jboolean>(env, JNI_FALSE, []() {
    return static_cast<jboolean>(TripDirectionSettings::isStopDriftCleaning() ? JNI_TRUE
                                                                              : JNI_FALSE);
  });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setStopDriftCleaning(JNIEnv* env, jclass,
                                                                               jboolean value) {
  // value != JNI_FALSE turns any non-zero byte into true before the native setter sees it.
  runVoidNativeMethod(env,
                      [&]() { TripDirectionSettings::setStopDriftCleaning(value != JNI_FALSE); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getStopDriftMaxSpeed(JNIEnv* env,
                                                                               jclass) {
  // Reads the stop-drift speed limit, with 0.0 on the failure path.
  return runNativeMethod<jdouble>(env, 0.0,
                                  []() { return TripDirectionSettings::getStopDriftMaxSpeed(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setStopDriftMaxSpeed(JNIEnv* env, jclass,
                                                                               jdouble value) {
  // Forwarded without comparing it to getMinSpeed or getSpeedCleaningMinSpeed.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setStopDriftMaxSpeed(value); });
}

JNIEXPORT jint JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getStopDriftMinFixes(JNIEnv* env,
                                                                               jclass) {
  // The minimum fix count crosses as a jint, with 0 as the fallback.
  return runNativeMethod<jint>(env, 0,
                               []() { return TripDirectionSettings::getStopDriftMinFixes(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setStopDriftMinFixes(JNIEnv* env, jclass,
                                                                               jint value) {
  // A count of 0 or below reaches the native setter unchanged.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setStopDriftMinFixes(value); });
}

JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getStopDriftRadius(JNIEnv* env, jclass) {
  // The radius returns as a jdouble, with 0.0 on the failure path.
  return runNativeMethod<jdouble>(env, 0.0,
                                  []() { return TripDirectionSettings::getStopDriftRadius(); });
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setStopDriftRadius(
    JNIEnv* env, jclass, jdouble value) {
  // The radius is forwarded as a jdouble without range checking.
  runVoidNativeMethod(env, [&]() { TripDirectionSettings::setStopDriftRadius(value); });
}

// No proxy of this class is ever made: there is no handle to free.
JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_00024CppProxy_nativeDestroy(JNIEnv*,
                                                                                      jclass,
                                                                                      jlong) {}

}  // extern "C"
