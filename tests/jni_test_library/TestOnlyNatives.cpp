// Native methods of the test class com.razazozovu.postprocess.gen.BindingTestNatives.
//
// Built with the binding's own sources into the test-only JNI library, never
// into the shipped one: they reach the paths no public method can (a native
// operation that throws, text with a NUL, a failed load, record directions no
// entry point uses) through the same code the entry points run.
#include <jni.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "jni/BindingClasses.hpp"
#include "jni/NativeLatLng.hpp"
#include "jni/NativeListImportantPointsInterface.hpp"
#include "jni/NativeScoreRec.hpp"
#include "jni/NativeTransportationParams.hpp"
#include "jni/NativeTransportationResult.hpp"
#include "jni/NativeTransportationType.hpp"
#include "jni/NativeTripScoreInterface.hpp"
#include "jni/support/BindingFailure.hpp"
#include "jni/support/BoxedDouble.hpp"
#include "jni/support/JavaList.hpp"
#include "jni/support/JavaString.hpp"
#include "jni/support/NativeMethod.hpp"
#include "jni/support/ProxyRegistry.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "razazozovu/TripScoreInterface.hpp"

using namespace djinni_generated;
using jnisupport::BindingFailure;
using jnisupport::BoxedDouble;
using jnisupport::JavaList;
using jnisupport::ProxyRegistry;
using jnisupport::runNativeMethod;
using jnisupport::runVoidNativeMethod;

// Declared without a definition here, so these names link to the binding's own exported functions,
// which onLoad and setDebugModeWithByte then call directly, as the JVM would.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
extern "C" JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setDebugMode(JNIEnv* env, jclass,
                                                                       jboolean value);

namespace {

// Takes its length from the array, not from a terminator, so text with embedded NUL bytes reaches
// the callee whole; a null array throws the nullPointer failure named "bytes" instead.
std::string bytesOf(JNIEnv* env, jbyteArray array) {
  if (array == nullptr) throw BindingFailure::nullPointer("bytes");
  // The string is sized first so GetByteArrayRegion copies straight into its buffer; an empty
  // array gives an empty string and a copy of zero bytes.
  std::string bytes(static_cast<size_t>(env->GetArrayLength(array)), '\0');
  env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                          reinterpret_cast<jbyte*>(bytes.data()));
  return bytes;
}

// A facade whose every operation throws message; its error message is message.
class FailingFacade : public razazozovu::ListImportantPointsInterface {
 public:
  // The message serves both as the text of every thrown exception and as the value getErrorMessage
  // returns.
  explicit FailingFacade(std::string message) : message_(std::move(message)) {}

  // Every override except getErrorMessage ends in fail(), so any call made on this facade from
  // Java throws std::runtime_error through the binding's exception translation.
  void setRoadEventPoints(const std::vector<razazozovu::RoadEventPoint>&) override { fail(); }
  std::vector<razazozovu::RoadEventPoint> getRoadEventPoints() override { fail(); }
  std::vector<std::vector<razazozovu::LatLng>> getImportantPoints() override { fail(); }
  std::vector<int64_t> refinePointsWithTurnFilter(const std::vector<int64_t>&,
                                                  const std::vector<double>&) override {
    fail();
  }
  std::vector<std::vector<razazozovu::LatLng>> getPointsOfSuspectedDistances(
      const std::vector<int64_t>&) override {
    fail();
  }
  std::vector<int64_t> refineRoadEventPoints(const std::vector<int64_t>&) override { fail(); }
  std::vector<int64_t> getImportantPointIndices() override { fail(); }
  bool hasError() override { fail(); }
  // This is the only member that returns normally, so a test can still read the message through
  // the same proxy whose other calls throw.
  std::string getErrorMessage() override { return message_; }
  std::vector<int64_t> getDroppedPointIndices() override { fail(); }

 private:
  // Being [[noreturn]] lets the value-returning overrides above end in fail() without any return
  // statement.
  [[noreturn]] void fail() const { throw std::runtime_error(message_); }

  std::string message_;
};

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_razazozovu_postprocess_gen_BindingTestNatives_onLoad(JNIEnv* env,
                                                                                     jclass) {
  // JNI_OnLoad takes a JavaVM rather than an env, so the VM is recovered from the calling thread's
  // env first.
  JavaVM* vm = nullptr;
  // If the VM cannot be obtained, JNI_ERR goes back to Java and JNI_OnLoad is never run.
  if (env->GetJavaVM(&vm) != JNI_OK) return JNI_ERR;
  return JNI_OnLoad(vm, nullptr);
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_BindingTestNatives_loadFromPackage(
    JNIEnv* env, jclass, jstring packagePath) {
  // GetStringUTFChars yields modified UTF-8 and returns null only with an exception pending, so
  // returning at once leaves that exception for the Java caller.
  const char* path = env->GetStringUTFChars(packagePath, nullptr);
  if (path == nullptr) return;
  // The chars are copied before release, because the pointer is invalid after
  // ReleaseStringUTFChars and loadBindingClasses still needs the path.
  const std::string copy(path);
  env->ReleaseStringUTFChars(packagePath, path);
  loadBindingClasses(env, copy);
}

JNIEXPORT jlong JNICALL Java_com_razazozovu_postprocess_gen_BindingTestNatives_liveHandles(JNIEnv*,
                                                                                           jclass) {
  // The size of the proxy registry, so a test can compare counts before and after dropping objects
  // and see that handles are freed.
  return static_cast<jlong>(ProxyRegistry::instance().size());
}

JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_BindingTestNatives_throwRuntimeError(
    JNIEnv* env, jclass, jbyteArray message) {
  // The throw happens inside runVoidNativeMethod, so the test sees what the wrapper turns a
  // std::runtime_error into; a null array instead sends bytesOf's BindingFailure down the same
  // path.
  runVoidNativeMethod(env, [&]() { throw std::runtime_error(bytesOf(env, message)); });
}

JNIEXPORT jstring JNICALL Java_com_razazozovu_postprocess_gen_BindingTestNatives_stringFromUtf8(
    JNIEnv* env, jclass, jbyteArray utf8) {
  return runNativeMethod<jstring>(env, nullptr, [&]() {
    // release passes the new reference out of its owning wrapper, so it becomes the native
    // method's return value.
    return jnisupport::javaStringFromUtf8(env, bytesOf(env, utf8)).release();
  });
}

JNIEXPORT jobject JNICALL Java_com_razazozovu_postprocess_gen_BindingTestNatives_failingFacade(
    JNIEnv* env, jclass, jbyteArray message) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    // The shared FailingFacade is wrapped as a Java object, and calling its methods from Java
    // drives the path by which C++ exceptions from interface calls reach Java.
    return NativeListImportantPointsInterface::fromCpp(
               env, std::make_shared<FailingFacade>(bytesOf(env, message)))
        .release();
  });
}

JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_BindingTestNatives_sharedScore(JNIEnv* env, jclass) {
  // A function-local static: TripScoreInterface::get runs on the first call only, and every later
  // call hands Java a new proxy for that one C++ object.
  static const std::shared_ptr<razazozovu::TripScoreInterface> shared =
      razazozovu::TripScoreInterface::get();
  return runNativeMethod<jobject>(
      env, nullptr, [&]() { return NativeTripScoreInterface::fromCpp(env, shared).release(); });
}

JNIEXPORT jboolean JNICALL
Java_com_razazozovu_postprocess_gen_BindingTestNatives_setDebugModeWithByte(JNIEnv* env,
                                                                            jclass clazz,
                                                                            jint byteValue) {
  // An int is narrowed to jboolean (an unsigned char), so 2 arrives as 2 and 256 as 0. This lets
  // setDebugMode see bytes other than 0 and 1, as JNI could pass them.
  Java_com_razazozovu_postprocess_gen_TripDirectionSettings_setDebugMode(
      env, clazz, static_cast<jboolean>(byteValue));
  // The setting is read back on the native side, so the test checks what setDebugMode stored for
  // that byte.
  return static_cast<jboolean>(razazozovu::TripDirectionSettings::isDebugMode() ? JNI_TRUE
                                                                                : JNI_FALSE);
}

JNIEXPORT jobject JNICALL Java_com_razazozovu_postprocess_gen_BindingTestNatives_roundTripScoreRec(
    JNIEnv* env, jclass, jobject record) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    // toCpp followed by fromCpp exercises both directions of the record converter in one call, and
    // the test compares the result with the object it passed in.
    return NativeScoreRec::fromCpp(env, NativeScoreRec::toCpp(env, record)).release();
  });
}

JNIEXPORT jobject JNICALL Java_com_razazozovu_postprocess_gen_BindingTestNatives_roundTripLatLng(
    JNIEnv* env, jclass, jobject record) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    return NativeLatLng::fromCpp(env, NativeLatLng::toCpp(env, record)).release();
  });
}

JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_BindingTestNatives_roundTripTransportationParams(
    JNIEnv* env, jclass, jobject record) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    return NativeTransportationParams::fromCpp(env, NativeTransportationParams::toCpp(env, record))
        .release();
  });
}

JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_BindingTestNatives_roundTripTransportationResult(
    JNIEnv* env, jclass, jobject record) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    return NativeTransportationResult::fromCpp(env, NativeTransportationResult::toCpp(env, record))
        .release();
  });
}

JNIEXPORT jobject JNICALL Java_com_razazozovu_postprocess_gen_BindingTestNatives_roundTripDoubles(
    JNIEnv* env, jclass, jobject list) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    // The same round trip for a List of Double, element by element through the BoxedDouble
    // conversion.
    return JavaList<BoxedDouble>::fromCpp(env, JavaList<BoxedDouble>::toCpp(env, list, "list"))
        .release();
  });
}

JNIEXPORT jobject JNICALL
Java_com_razazozovu_postprocess_gen_BindingTestNatives_transportationTypeOf(JNIEnv* env, jclass,
                                                                            jint value) {
  return runNativeMethod<jobject>(env, nullptr, [&]() {
    // The int is cast to the enum without a range check, so a test can pass values outside its
    // enumerators to the converter.
    return NativeTransportationType::fromCpp(env,
                                             static_cast<razazozovu::TransportationType>(value))
        .release();
  });
}

}  // extern "C"
