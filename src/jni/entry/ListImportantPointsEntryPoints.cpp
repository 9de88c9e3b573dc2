// Native methods of com.razazozovu.postprocess.gen.ListImportantPointsInterface.
#include "important_points/ListImportantPoints.hpp"
#include "jni/NativeListImportantPointsInterface.hpp"
#include "jni/NativeRequests.hpp"
#include "jni/NativeRoadEventPoint.hpp"
#include "jni/support/BoxedDouble.hpp"
#include "jni/support/BoxedLong.hpp"
#include "jni/support/JavaList.hpp"
#include "jni/support/JavaString.hpp"
#include "jni/support/NativeMethod.hpp"

using djinni_generated::NativeListImportantPointsInterface;
using djinni_generated::NativeRequests;
using djinni_generated::NativeRoadEventPoint;
using jnisupport::BoxedDouble;
using jnisupport::BoxedLong;
using jnisupport::JavaList;
using jnisupport::javaStringFromUtf8;
using jnisupport::runNativeMethod;
using jnisupport::runVoidNativeMethod;

extern "C" {

// Hands Java a proxy for the facade that razazozovu::ListImportantPointsInterface::get() returns;
// release passes the local reference out as the method's result, and nullptr is what Java receives
// if the body throws.
JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_get(JNIEnv* env, jclass) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    return NativeListImportantPointsInterface::fromCpp(
               env, razazozovu::ListImportantPointsInterface::get())
        .release();
  });
}

// Releases the native object this proxy's nativeRef stands for; until this runs the proxy keeps it
// alive, even past unload. Unlike the other methods, it is not wrapped in runVoidNativeMethod.
JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_nativeDestroy(
    JNIEnv* env, jclass, jlong nativeRef) {
  NativeListImportantPointsInterface::destroy(env, nativeRef);
}

// Converts the Java list of points into the facade's trip and hands it over; the facade's own type
// is found by dynamic_cast, so only that type can lend storage.
JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1setRoadEventPoints(
    JNIEnv* env, jobject, jlong nativeRef, jobject points) {
  runVoidNativeMethod(env, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    // The library's own facade lends the storage of its last trip for the
    // conversion and keeps the converted trip itself, without a copy.
    if (auto* own = dynamic_cast<ListImportantPoints*>(facade.get())) {
      own->setRoadEventPoints(
          JavaList<NativeRoadEventPoint>::toCpp(env, points, "points", own->takeTripStorage()));
    } else {
      // A facade of any other type receives a newly converted vector instead.
      facade->setRoadEventPoints(JavaList<NativeRoadEventPoint>::toCpp(env, points, "points"));
    }
  });
}

// Builds a new Java list holding a new RoadEventPoint for each point of the facade's trip.
JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1getRoadEventPoints(
    JNIEnv* env, jobject, jlong nativeRef) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    return JavaList<NativeRoadEventPoint>::fromCpp(env, facade->getRoadEventPoints()).release();
  });
}

// The requests go to Java through one LatLngArrays call; a count past the jint limits ends in
// std::length_error before any Java array is made.
JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1getImportantPoints(
    JNIEnv* env, jobject, jlong nativeRef) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    return NativeRequests::fromCpp(env, facade->getImportantPoints()).release();
  });
}

JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1refinePointsWithTurnFilter(
    JNIEnv* env, jobject, jlong nativeRef, jobject legDistances, jobject turnScores) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    // Both Java lists are converted before the facade is called, so a null or bad element fails
    // before the facade does any work.
    const auto distances = JavaList<BoxedLong>::toCpp(env, legDistances, "legDistances");
    const auto scores = JavaList<BoxedDouble>::toCpp(env, turnScores, "turnScores");
    // The result comes back as a new list of java.lang.Long.
    return JavaList<BoxedLong>::fromCpp(env, facade->refinePointsWithTurnFilter(distances, scores))
        .release();
  });
}

JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1getPointsOfSuspectedDistances(
    JNIEnv* env, jobject, jlong nativeRef, jobject legDistances) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    const auto distances = JavaList<BoxedLong>::toCpp(env, legDistances, "legDistances");
    // Returned through the same single-call request path as getImportantPoints.
    return NativeRequests::fromCpp(env, facade->getPointsOfSuspectedDistances(distances)).release();
  });
}

// Converts legDistances, then returns the facade's refined result as a list of Long.
JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1refineRoadEventPoints(
    JNIEnv* env, jobject, jlong nativeRef, jobject legDistances) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    const auto distances = JavaList<BoxedLong>::toCpp(env, legDistances, "legDistances");
    return JavaList<BoxedLong>::fromCpp(env, facade->refineRoadEventPoints(distances)).release();
  });
}

JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1getImportantPointIndices(
    JNIEnv* env, jobject, jlong nativeRef) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    // The facade's important-point indices, boxed as Long in a new list.
    return JavaList<BoxedLong>::fromCpp(env, facade->getImportantPointIndices()).release();
  });
}

JNIEXPORT jboolean JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1hasError(
    JNIEnv* env, jobject, jlong nativeRef) {
  // JNI_FALSE is what Java receives if the body throws; the bool becomes JNI_TRUE or JNI_FALSE
  // explicitly.
  return runNativeMethod<jboolean>(env, JNI_FALSE, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    return static_cast<jboolean>(facade->hasError() ? JNI_TRUE : JNI_FALSE);
  });
}

JNIEXPORT jstring JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1getErrorMessage(
    JNIEnv* env, jobject, jlong nativeRef) {
  return runNativeMethod<jstring>(env, nullptr, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    // The native message is read as UTF-8 when it is made into a Java string.
    return javaStringFromUtf8(env, facade->getErrorMessage()).release();
  });
}

JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_ListImportantPointsInterface_00024CppProxy_native_1getDroppedPointIndices(
    JNIEnv* env, jobject, jlong nativeRef) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    const auto facade = NativeListImportantPointsInterface::toCpp(nativeRef);
    // Dropped indices come back, like the other index lists, as a new list of Long.
    return JavaList<BoxedLong>::fromCpp(env, facade->getDroppedPointIndices()).release();
  });
}

}  // extern "C"
