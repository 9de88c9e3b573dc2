#include "jni/NativeLatLng.hpp"

#include "jni/support/JavaException.hpp"

namespace djinni_generated {

LocalRef<jobject> NativeLatLng::fromCpp(JNIEnv* env, const JavaClasses& java,
                                        const CppType& value) {
  const auto& c = java.latLng;
  LocalRef<jobject> object(
      env, env->NewObject(c.clazz, c.constructor, value.lat, value.lng, value.speed));
  JavaException::throwIfPending(env);
  return object;
}

NativeLatLng::CppType NativeLatLng::toCpp(JNIEnv* env, const JavaClasses& java, jobject object) {
  const auto& c = java.latLng;
  CppType value;
  value.lat = env->GetDoubleField(object, c.lat);
  value.lng = env->GetDoubleField(object, c.lng);
  value.speed = env->GetDoubleField(object, c.speed);
  return value;
}

}  // namespace djinni_generated
