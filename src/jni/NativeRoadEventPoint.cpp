#include "jni/NativeRoadEventPoint.hpp"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "jni/NativePointType.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/JavaList.hpp"

namespace djinni_generated {

namespace {

// The Java helper writes each point as five longs, the native record's fields
// in order (doubles as their bits, the point type's ordinal in the low half of
// the last): the record's own bytes on a little-endian machine.
constexpr jint kFieldsPerPoint = 5;
using Point = razazozovu::RoadEventPoint;
static_assert(std::is_trivially_copyable_v<Point> && std::is_standard_layout_v<Point>);
static_assert(sizeof(Point) == kFieldsPerPoint * sizeof(jlong));
static_assert(offsetof(Point, lat) == 0 && offsetof(Point, lng) == 8 &&
              offsetof(Point, time) == 16 && offsetof(Point, speed) == 24 &&
              offsetof(Point, mtype) == 32);
static_assert(sizeof(double) == sizeof(jlong) && sizeof(razazozovu::PointType) == sizeof(jint));
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

}  // namespace

using jnisupport::JavaException;
using jnisupport::LocalRef;

NativeRoadEventPoint::JavaInfo::JavaInfo(jnisupport::ClassLookup& lookup)
    : clazz(lookup.findPackageClass(JAVA_NAME)),
      constructor(lookup.method(clazz, "<init>",
                                "(DDJD" + lookup.packageType(NativePointType::JAVA_NAME) + ")V")),
      lat(lookup.field(clazz, "mLat", "D")),
      lng(lookup.field(clazz, "mLng", "D")),
      time(lookup.field(clazz, "mTime", "J")),
      speed(lookup.field(clazz, "mSpeed", "D")),
      mtype(lookup.field(clazz, "mMtype", lookup.packageType(NativePointType::JAVA_NAME))),
      arraysClass(lookup.findPackageClass("RoadEventPointArrays")),
      copy(lookup.staticMethod(arraysClass, "copy", "(Ljava/util/ArrayList;II[J)Z")) {}

LocalRef<jobject> NativeRoadEventPoint::fromCpp(JNIEnv* env, const CppType& value) {
  const JavaInfo& c = java();
  LocalRef<jobject> mtype = NativePointType::fromCpp(env, value.mtype);
  LocalRef<jobject> object(
      env, env->NewObject(c.clazz, c.constructor, value.lat, value.lng,
                          static_cast<jlong>(value.time), value.speed, mtype.get()));
  JavaException::throwIfPending(env);
  return object;
}

NativeRoadEventPoint::CppType NativeRoadEventPoint::toCpp(JNIEnv* env, jobject object) {
  const JavaInfo& c = java();
  // The field reads make no local reference; the point type's is the only one.
  CppType value;
  value.lat = env->GetDoubleField(object, c.lat);
  value.lng = env->GetDoubleField(object, c.lng);
  value.time = env->GetLongField(object, c.time);
  value.speed = env->GetDoubleField(object, c.speed);
  const LocalRef<jobject> mtype(env, env->GetObjectField(object, c.mtype));
  value.mtype = NativePointType::toCpp(env, mtype.get(), "RoadEventPoint.mMtype");
  return value;
}

bool NativeRoadEventPoint::toCppAll(JNIEnv* env, jobject list, std::vector<CppType>& values) {
  // Points per run: the Java array stays small whatever the trip's length.
  constexpr jint RUN = 4096;
  values.clear();
  const jint size = env->CallIntMethod(list, jnisupport::ArrayListClass::loaded().size);
  JavaException::throwIfPending(env);
  if (size <= 0) return true;
  const jint run = std::min(size, RUN);
  LocalRef<jlongArray> fields(env, env->NewLongArray(kFieldsPerPoint * run));
  if (!fields) JavaException::throwPending(env, "NewLongArray");

  values.resize(static_cast<size_t>(size));
  const JavaInfo& c = java();
  for (jint from = 0; from < size; from += run) {
    const jint count = std::min(run, size - from);
    const jboolean copied =
        env->CallStaticBooleanMethod(c.arraysClass, c.copy, list, from, count, fields.get());
    JavaException::throwIfPending(env);
    if (copied != JNI_TRUE) {
      values.clear();
      return false;
    }
    // The run's fields are the records' bytes (see the layout checks above):
    // copied straight into the trip. In range, so this cannot raise.
    env->GetLongArrayRegion(fields.get(), 0, kFieldsPerPoint * count,
                            reinterpret_cast<jlong*>(values.data() + from));
  }
  return true;
}

}  // namespace djinni_generated
