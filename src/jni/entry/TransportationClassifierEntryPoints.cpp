// Native methods of com.razazozovu.postprocess.gen.TransportationClassifierInterface.
#include "jni/NativeRoadEventPoint.hpp"
#include "jni/NativeTransportationClassifierInterface.hpp"
#include "jni/NativeTransportationParams.hpp"
#include "jni/NativeTransportationResult.hpp"
#include "jni/support/BindingFailure.hpp"
#include "jni/support/JavaList.hpp"
#include "jni/support/NativeMethod.hpp"

using djinni_generated::NativeRoadEventPoint;
using djinni_generated::NativeTransportationClassifierInterface;
using djinni_generated::NativeTransportationParams;
using djinni_generated::NativeTransportationResult;
using jnisupport::BindingFailure;
using jnisupport::JavaList;
using jnisupport::runNativeMethod;

extern "C" {

// Wraps the instance returned by TransportationClassifierInterface::get() in a Java proxy, with
// nullptr handed to runNativeMethod as the fallback result.
JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_TransportationClassifierInterface_get(JNIEnv* env, jclass) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    return NativeTransportationClassifierInterface::fromCpp(
               env, razazozovu::TransportationClassifierInterface::get())
        .release();
  });
}

JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TransportationClassifierInterface_00024CppProxy_nativeDestroy(
    JNIEnv* env, jclass, jlong nativeRef) {
  // nativeRef is the handle stored in the Java proxy that get made. Once destroy has released it,
  // the handle must not be passed to native_classify again.
  NativeTransportationClassifierInterface::destroy(env, nativeRef);
}

// _1 is JNI's escape for an underscore, so this binds the Java method native_classify.
JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_TransportationClassifierInterface_00024CppProxy_native_1classify(
    JNIEnv* env, jobject, jlong nativeRef, jobject points, jobject params) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    const auto classifier = NativeTransportationClassifierInterface::toCpp(nativeRef);
    const auto cppPoints = JavaList<NativeRoadEventPoint>::toCpp(env, points, "points");
    // points is converted first, so a bad list is reported before params is looked at. params gets
    // an explicit null check because its marshaller is given no name to report.
    if (params == nullptr) throw BindingFailure::nullPointer("params");
    const auto cppParams = NativeTransportationParams::toCpp(env, params);
    return JavaList<NativeTransportationResult>::fromCpp(env,
                                                         classifier->classify(cppPoints, cppParams))
        .release();
  });
}

}  // extern "C"
