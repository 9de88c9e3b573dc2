#include "jni/NativeTransportationParams.hpp"

#include "jni/NativeTransportationType.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalReferenceFrame.hpp"

namespace djinni_generated {

LocalRef<jobject> NativeTransportationParams::fromCpp(JNIEnv* env, const JavaClasses& java,
                                                      const CppType& value) {
  const auto& c = java.transportationParams;
  LocalRef<jobject> type = NativeTransportationType::fromCpp(env, java, value.transportationType);
  LocalRef<jobject> object(
      env, env->NewObject(c.clazz, c.constructor, static_cast<jint>(value.expectedGPSPointCount),
                          type.get()));
  JavaException::throwIfPending(env);
  return object;
}

NativeTransportationParams::CppType NativeTransportationParams::toCpp(JNIEnv* env,
                                                                      const JavaClasses& java,
                                                                      jobject object) {
  const auto& c = java.transportationParams;
  LocalReferenceFrame frame(env, 3);
  CppType value;
  value.expectedGPSPointCount = env->GetIntField(object, c.expectedGPSPointCount);
  value.transportationType =
      NativeTransportationType::toCpp(env, java, env->GetObjectField(object, c.transportationType),
                                      "TransportationParams.mTransportationType");
  return value;
}

}  // namespace djinni_generated
