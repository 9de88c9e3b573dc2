// Native methods of com.razazozovu.postprocess.gen.TripScoreInterface.
#include "jni/NativeScoreRec.hpp"
#include "jni/NativeTripScoreInterface.hpp"
#include "jni/support/NativeMethod.hpp"

using djinni_generated::NativeScoreRec;
using djinni_generated::NativeTripScoreInterface;
using jnisupport::runNativeMethod;
using jnisupport::runVoidNativeMethod;

extern "C" {

// As with the classifier, the instance from TripScoreInterface::get() is wrapped in a Java proxy,
// with nullptr as the fallback result.
JNIEXPORT jobject JNICALL Java_com_razazozovu_postprocess_gen_TripScoreInterface_get(JNIEnv* env,
                                                                                     jclass) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    return NativeTripScoreInterface::fromCpp(env, razazozovu::TripScoreInterface::get()).release();
  });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripScoreInterface_00024CppProxy_nativeDestroy(
    JNIEnv* env, jclass, jlong nativeRef) {
  // Releases the handle a TripScoreInterface$CppProxy holds. Afterwards the handle must not reach
  // any of the native_ methods below.
  NativeTripScoreInterface::destroy(env, nativeRef);
}

// _1 escapes the underscore in native_reset. The start time and coordinates pass unchanged to
// reset on the object behind nativeRef.
JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripScoreInterface_00024CppProxy_native_1reset(
    JNIEnv* env, jobject, jlong nativeRef, jlong startTime, jdouble startLat, jdouble startLongit) {
  runVoidNativeMethod(env, [&]() {
    NativeTripScoreInterface::toCpp(nativeRef)->reset(startTime, startLat, startLongit);
  });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripScoreInterface_00024CppProxy_native_1init(JNIEnv* env,
                                                                                  jobject,
                                                                                  jlong nativeRef) {
  runVoidNativeMethod(env, [&]() { NativeTripScoreInterface::toCpp(nativeRef)->init(); });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripScoreInterface_00024CppProxy_native_1calcScore(
    JNIEnv* env, jobject, jlong nativeRef, jlong endTime, jlong confirmTripEndedTimestamp,
    jdouble endLat, jdouble endLongit) {
  // Both timestamps and the end coordinates are forwarded in the order calcScore declares them:
  // endTime, confirmTripEndedTimestamp, endLat, endLongit.
  runVoidNativeMethod(env, [&]() {
    NativeTripScoreInterface::toCpp(nativeRef)->calcScore(endTime, confirmTripEndedTimestamp,
                                                          endLat, endLongit);
  });
}

JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_TripScoreInterface_00024CppProxy_native_1getLatestScoreMsg(
    JNIEnv* env, jobject, jlong nativeRef) {
  // NativeScoreRec converts the native record returned by getLatestScoreMsg into a Java object;
  // nullptr is the fallback if the call or the conversion fails.
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    const auto score = NativeTripScoreInterface::toCpp(nativeRef);
    return NativeScoreRec::fromCpp(env, score->getLatestScoreMsg()).release();
  });
}

}  // extern "C"
