#include "jni/NativeRoadEventPoint.hpp"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "jni/NativePointType.hpp"
#include "jni/support/JavaException.hpp"

namespace djinni_generated {

namespace {

// The Java helper writes each point as five longs, the native record's fields
// in order (doubles as their bits, the point type's ordinal in the low half of
// the last): the record's own bytes on a little-endian machine.
constexpr jint FIELDS_PER_POINT = 5;
using Point = razazozovu::RoadEventPoint;
static_assert(std::is_trivially_copyable_v<Point> && std::is_standard_layout_v<Point>);
static_assert(sizeof(Point) == FIELDS_PER_POINT * sizeof(jlong));
static_assert(offsetof(Point, lat) == 0 && offsetof(Point, lng) == 8 &&
              offsetof(Point, time) == 16 && offsetof(Point, speed) == 24 &&
              offsetof(Point, mtype) == 32);
static_assert(sizeof(double) == sizeof(jlong) && sizeof(razazozovu::PointType) == sizeof(jint));
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

}  // namespace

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
  // Points per run: the Java array stays small whatever the trip's length.
  constexpr jint RUN = 4096;
  values.clear();
  const jint size = env->CallIntMethod(list, java.arrayList.size);
  JavaException::throwIfPending(env);
  if (size <= 0) return true;
  const jint run = std::min(size, RUN);
  LocalRef<jlongArray> fields(env, env->NewLongArray(FIELDS_PER_POINT * run));
  if (!fields) JavaException::throwPending(env, "NewLongArray");

  values.resize(static_cast<size_t>(size));
  const auto& c = java.roadEventPointArrays;
  for (jint from = 0; from < size; from += run) {
    const jint count = std::min(run, size - from);
    const jboolean copied =
        env->CallStaticBooleanMethod(c.clazz, c.copy, list, from, count, fields.get());
    JavaException::throwIfPending(env);
    if (copied != JNI_TRUE) {
      values.clear();
      return false;
    }
    // The run's fields are the records' bytes (see the layout checks above):
    // copied straight into the trip. In range, so this cannot raise.
    env->GetLongArrayRegion(fields.get(), 0, FIELDS_PER_POINT * count,
                            reinterpret_cast<jlong*>(values.data() + from));
  }
  return true;
}

}  // namespace djinni_generated
