#include "jni/NativeRoadEventPoint.hpp"

#include "jni/JavaException.hpp"
#include "jni/NativePointType.hpp"

namespace djinni_generated {

LocalRef<jobject> NativeRoadEventPoint::fromCpp(JNIEnv* env, const JavaClasses& java,
                                                const CppType& value) {
  const auto& c = java.roadEventPoint;
  LocalRef<jobject> mtype = NativePointType::fromCpp(env, java, value.mtype);
  LocalRef<jobject> object(
      env, env->NewObject(c.clazz, c.constructor, value.lat, value.lng,
                          static_cast<jlong>(value.time), value.speed, mtype.get()));
  JavaException::throwIfPending(env);
  return object;
}

NativeRoadEventPoint::CppType NativeRoadEventPoint::toCpp(JNIEnv* env, const JavaClasses& java,
                                                          jobject object) {
  const auto& c = java.roadEventPoint;
  // The field reads make no local reference; the point type's is the only one.
  CppType value;
  value.lat = env->GetDoubleField(object, c.lat);
  value.lng = env->GetDoubleField(object, c.lng);
  value.time = env->GetLongField(object, c.time);
  value.speed = env->GetDoubleField(object, c.speed);
  const LocalRef<jobject> mtype(env, env->GetObjectField(object, c.mtype));
  value.mtype = NativePointType::toCpp(env, java, mtype.get(), "RoadEventPoint.mMtype");
  return value;
}

}  // namespace djinni_generated
