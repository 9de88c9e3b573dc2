/*
 * Converts LatLng between the Java record and the native one: the JavaInfo constructor finds the
 * class, its three-double constructor and the mLat, mLng and mSpeed fields once, and fromCpp and
 * toCpp read them through java().
 */
#include "jni/NativeLatLng.hpp"

#include "jni/support/JavaException.hpp"

namespace djinni_generated {

using jnisupport::JavaException;
using jnisupport::LocalRef;

NativeLatLng::JavaInfo::JavaInfo(jnisupport::ClassLookup& lookup)
    : clazz(lookup.findPackageClass(JAVA_NAME)),
      constructor(lookup.method(clazz, "<init>", "(DDD)V")),
      lat(lookup.field(clazz, "mLat", "D")),
      lng(lookup.field(clazz, "mLng", "D")),
      speed(lookup.field(clazz, "mSpeed", "D")) {}

LocalRef<jobject> NativeLatLng::fromCpp(JNIEnv* env, const CppType& value) {
  const JavaInfo& c = java();
  LocalRef<jobject> object(
      env, env->NewObject(c.clazz, c.constructor, value.lat, value.lng, value.speed));
  // NewObject returns null with an exception pending when construction fails; that is turned into
  // a throw here, so a null LocalRef is never returned.
  JavaException::throwIfPending(env);
  return object;
}

NativeLatLng::CppType NativeLatLng::toCpp(JNIEnv* env, jobject object) {
  const JavaInfo& c = java();
  CppType value;
  value.lat = env->GetDoubleField(object, c.lat);
  value.lng = env->GetDoubleField(object, c.lng);
  value.speed = env->GetDoubleField(object, c.speed);
  return value;
}

}  // namespace djinni_generated
