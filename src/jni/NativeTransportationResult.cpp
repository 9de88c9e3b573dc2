#include "jni/NativeTransportationResult.hpp"

#include "jni/NativeTransportationType.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalReferenceFrame.hpp"

namespace djinni_generated {

LocalRef<jobject> NativeTransportationResult::fromCpp(JNIEnv* env, const JavaClasses& java,
                                                      const CppType& value) {
  const auto& c = java.transportationResult;
  LocalRef<jobject> type = NativeTransportationType::fromCpp(env, java, value.type);
  LocalRef<jobject> object(env,
                           env->NewObject(c.clazz, c.constructor, type.get(), value.confidence));
  JavaException::throwIfPending(env);
  return object;
}

NativeTransportationResult::CppType NativeTransportationResult::toCpp(JNIEnv* env,
                                                                      const JavaClasses& java,
                                                                      jobject object) {
  const auto& c = java.transportationResult;
  LocalReferenceFrame frame(env, 3);
  CppType value;
  value.type = NativeTransportationType::toCpp(env, java, env->GetObjectField(object, c.type),
                                               "TransportationResult.mType");
  value.confidence = env->GetDoubleField(object, c.confidence);
  return value;
}

}  // namespace djinni_generated
