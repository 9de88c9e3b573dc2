/*
 * Sends road-directions requests to Java in one call: fromCpp flattens every location into one
 * double array, three values each, and each request's length into an int array, then lets the Java
 * helper LatLngArrays.requests, found once by the JavaInfo constructor and cached, rebuild the
 * nested ArrayLists.
 */
#include "jni/NativeRequests.hpp"

#include <limits>
#include <stdexcept>

#include "jni/support/JavaException.hpp"

namespace djinni_generated {

using jnisupport::JavaException;
using jnisupport::LocalRef;

NativeRequests::JavaInfo::JavaInfo(jnisupport::ClassLookup& lookup)
    : clazz(lookup.findPackageClass("LatLngArrays")),
      requests(lookup.staticMethod(clazz, "requests", "([D[I)Ljava/util/ArrayList;")) {}

LocalRef<jobject> NativeRequests::fromCpp(JNIEnv* env, const CppType& requests) {
  constexpr size_t MAX_JAVA_LENGTH = static_cast<size_t>(std::numeric_limits<jint>::max());
  size_t locationCount = 0;
  for (const auto& request : requests) locationCount += request.size();
  // Both arrays need jint lengths, so locations are capped at INT_MAX / 3 = 715827882, whose
  // triple 2147483646 still fits.
  if (requests.size() > MAX_JAVA_LENGTH || locationCount > MAX_JAVA_LENGTH / 3) {
    throw std::length_error("too many locations for a Java list");
  }
  std::vector<jdouble> latLngSpeeds;
  latLngSpeeds.reserve(3 * locationCount);
  std::vector<jint> lengths;
  lengths.reserve(requests.size());
  // Example: requests {a, b}, {}, {c} give lengths [2, 0, 1] and nine doubles a.lat, a.lng,
  // a.speed, b's three, c's three; the empty request keeps its place by its zero.
  for (const auto& request : requests) {
    lengths.push_back(static_cast<jint>(request.size()));
    for (const razazozovu::LatLng& location : request) {
      latLngSpeeds.push_back(location.lat);
      latLngSpeeds.push_back(location.lng);
      latLngSpeeds.push_back(location.speed);
    }
  }
  const auto doubleCount = static_cast<jsize>(latLngSpeeds.size());
  const auto requestCount = static_cast<jsize>(lengths.size());
  LocalRef<jdoubleArray> locations(env, env->NewDoubleArray(doubleCount));
  // NewDoubleArray returns null only with an OutOfMemoryError pending, which is handed on with the
  // call's name.
  if (!locations) JavaException::throwPending(env, "NewDoubleArray");
  LocalRef<jintArray> requestLengths(env, env->NewIntArray(requestCount));
  if (!requestLengths) JavaException::throwPending(env, "NewIntArray");
  // In range, so neither can raise.
  env->SetDoubleArrayRegion(locations.get(), 0, doubleCount, latLngSpeeds.data());
  env->SetIntArrayRegion(requestLengths.get(), 0, requestCount, lengths.data());
  const JavaInfo& c = jnisupport::CachedClass<JavaInfo>::get();
  LocalRef<jobject> list(
      env, env->CallStaticObjectMethod(c.clazz, c.requests, locations.get(), requestLengths.get()));
  JavaException::throwIfPending(env);
  return list;
}

}  // namespace djinni_generated
