// Native methods of com.razazozovu.postprocess.gen.ZudediZaradSettings: the process-wide
// settings, passed unchanged in both directions.
#include "jni/NativeTransportationType.hpp"
#include "jni/support/NativeMethod.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"

using djinni_generated::NativeTransportationType;
using jnisupport::runNativeMethod;
using jnisupport::runVoidNativeMethod;
using razazozovu::ZudediZaradSettings;

extern "C" {

// A static native method, so JNI passes the Java class, unused here, instead of an instance. The
// Java int becomes jint, and the getter runs in a lambda handed to runNativeMethod along with a
// zero of that type.
JNIEXPORT jint JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_getPartialGPSPointsPercentage(JNIEnv* env,
                                                                                      jclass) {
  return runNativeMethod<jint>(
      env, 0, []() { return ZudediZaradSettings::getPartialGPSPointsPercentage(); });
}

// The jint from Java goes straight to the native setter. The lambda captures by reference because
// value is a parameter of this function, while the getters' lambdas need no capture at all.
JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_setPartialGPSPointsPercentage(JNIEnv* env,
                                                                                      jclass,
                                                                                      jint value) {
  runVoidNativeMethod(env, [&]() { ZudediZaradSettings::setPartialGPSPointsPercentage(value); });
}

JNIEXPORT jint JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_getGPSFixInterval(JNIEnv* env, jclass) {
  return runNativeMethod<jint>(env, 0, []() { return ZudediZaradSettings::getGPSFixInterval(); });
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_setGPSFixInterval(
    JNIEnv* env, jclass, jint value) {
  runVoidNativeMethod(env, [&]() { ZudediZaradSettings::setGPSFixInterval(value); });
}

// The thresholds and the point count cross as jlong, a Java long, so the template argument and the
// zero passed beside the lambda are jlong-typed rather than jint.
JNIEXPORT jlong JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_getSubwayDistanceThreshold(JNIEnv* env,
                                                                                   jclass) {
  return runNativeMethod<jlong>(env, 0,
                                []() { return ZudediZaradSettings::getSubwayDistanceThreshold(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_setSubwayDistanceThreshold(JNIEnv* env,
                                                                                   jclass,
                                                                                   jlong value) {
  runVoidNativeMethod(env, [&]() { ZudediZaradSettings::setSubwayDistanceThreshold(value); });
}

JNIEXPORT jlong JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_getPlaneSpeedThreshold(JNIEnv* env,
                                                                               jclass) {
  return runNativeMethod<jlong>(env, 0,
                                []() { return ZudediZaradSettings::getPlaneSpeedThreshold(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_setPlaneSpeedThreshold(JNIEnv* env, jclass,
                                                                               jlong value) {
  runVoidNativeMethod(env, [&]() { ZudediZaradSettings::setPlaneSpeedThreshold(value); });
}

JNIEXPORT jlong JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_getPlaneHighSpeedPointsCount(JNIEnv* env,
                                                                                     jclass) {
  return runNativeMethod<jlong>(
      env, 0, []() { return ZudediZaradSettings::getPlaneHighSpeedPointsCount(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_setPlaneHighSpeedPointsCount(JNIEnv* env,
                                                                                     jclass,
                                                                                     jlong value) {
  runVoidNativeMethod(env, [&]() { ZudediZaradSettings::setPlaneHighSpeedPointsCount(value); });
}

// The only setting that is not a number: the native value becomes a Java enum constant through
// NativeTransportationType, which needs env, so this lambda captures by reference where the
// numeric getters capture nothing. nullptr is the object-typed counterpart of their zero.
JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_getMotionActivity(JNIEnv* env, jclass) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    // fromCpp returns a LocalRef wrapper; release() hands over the raw jobject that the JNI return
    // type needs.
    return NativeTransportationType::fromCpp(env, ZudediZaradSettings::getMotionActivity())
        .release();
  });
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_setMotionActivity(
    JNIEnv* env, jclass, jobject value) {
  runVoidNativeMethod(env, [&]() {
    // The Java constant is converted back to the native enumeration before the setter runs. The
    // label "setMotionActivity value" is passed so that a failed conversion, such as a null
    // constant, can name this argument in its exception.
    ZudediZaradSettings::setMotionActivity(
        NativeTransportationType::toCpp(env, value, "setMotionActivity value"));
  });
}

// A Java double crosses as jdouble, so 0.0 is the value of that type passed beside the lambda.
JNIEXPORT jdouble JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_getMinConfidenceThreshold(JNIEnv* env,
                                                                                  jclass) {
  return runNativeMethod<jdouble>(
      env, 0.0, []() { return ZudediZaradSettings::getMinConfidenceThreshold(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_setMinConfidenceThreshold(JNIEnv* env,
                                                                                  jclass,
                                                                                  jdouble value) {
  // Like the other setters, the argument reaches the native setter without a range check here.
  runVoidNativeMethod(env, [&]() { ZudediZaradSettings::setMinConfidenceThreshold(value); });
}

// No proxy of this class is ever made: there is no handle to free.
JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_00024CppProxy_nativeDestroy(JNIEnv*, jclass,
                                                                                    jlong) {}

}  // extern "C"
