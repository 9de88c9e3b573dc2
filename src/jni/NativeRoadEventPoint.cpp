#include "jni/NativeRoadEventPoint.hpp"

#include <algorithm>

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

bool NativeRoadEventPoint::toCppAll(JNIEnv* env, const JavaClasses& java, jobject list,
                                    std::vector<CppType>& values) {
  // Points per run: the Java arrays and their native copies stay small
  // whatever the trip's length.
  constexpr jint RUN = 4096;
  values.clear();
  const jint size = env->CallIntMethod(list, java.arrayList.size);
  JavaException::throwIfPending(env);
  if (size <= 0) return true;
  const jint run = std::min(size, RUN);
  LocalRef<jdoubleArray> degreesAndSpeeds(env, env->NewDoubleArray(3 * run));
  if (!degreesAndSpeeds) JavaException::throwPending(env, "NewDoubleArray");
  LocalRef<jlongArray> times(env, env->NewLongArray(run));
  if (!times) JavaException::throwPending(env, "NewLongArray");
  LocalRef<jintArray> types(env, env->NewIntArray(run));
  if (!types) JavaException::throwPending(env, "NewIntArray");
  std::vector<jdouble> degreesAndSpeedsCopy(static_cast<size_t>(3 * run));
  std::vector<jlong> timesCopy(static_cast<size_t>(run));
  std::vector<jint> typesCopy(static_cast<size_t>(run));

  values.reserve(static_cast<size_t>(size));
  const auto& c = java.roadEventPointArrays;
  for (jint from = 0; from < size; from += run) {
    const jint count = std::min(run, size - from);
    const jboolean copied = env->CallStaticBooleanMethod(
        c.clazz, c.copy, list, from, count, degreesAndSpeeds.get(), times.get(), types.get());
    JavaException::throwIfPending(env);
    if (copied != JNI_TRUE) {
      values.clear();
      return false;
    }
    // In range, so none of these can raise.
    env->GetDoubleArrayRegion(degreesAndSpeeds.get(), 0, 3 * count, degreesAndSpeedsCopy.data());
    env->GetLongArrayRegion(times.get(), 0, count, timesCopy.data());
    env->GetIntArrayRegion(types.get(), 0, count, typesCopy.data());
    for (size_t k = 0; k < static_cast<size_t>(count); ++k) {
      CppType value;
      value.lat = degreesAndSpeedsCopy[3 * k];
      value.lng = degreesAndSpeedsCopy[3 * k + 1];
      value.time = timesCopy[k];
      value.speed = degreesAndSpeedsCopy[3 * k + 2];
      value.mtype = static_cast<razazozovu::PointType>(typesCopy[k]);
      values.push_back(value);
    }
  }
  return true;
}

}  // namespace djinni_generated
