#include "jni/NativeRequests.hpp"

#include <limits>
#include <stdexcept>

#include "jni/support/JavaException.hpp"

namespace djinni_generated {

LocalRef<jobject> NativeRequests::fromCpp(JNIEnv* env, const JavaClasses& java,
                                          const CppType& requests) {
  constexpr size_t MAX_JAVA_LENGTH = static_cast<size_t>(std::numeric_limits<jint>::max());
  size_t locationCount = 0;
  for (const auto& request : requests) locationCount += request.size();
  if (requests.size() > MAX_JAVA_LENGTH || locationCount > MAX_JAVA_LENGTH / 3) {
    throw std::length_error("too many locations for a Java list");
  }
  std::vector<jdouble> latLngSpeeds;
  latLngSpeeds.reserve(3 * locationCount);
  std::vector<jint> lengths;
  lengths.reserve(requests.size());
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
  if (!locations) JavaException::throwPending(env, "NewDoubleArray");
  LocalRef<jintArray> requestLengths(env, env->NewIntArray(requestCount));
  if (!requestLengths) JavaException::throwPending(env, "NewIntArray");
  // In range, so neither can raise.
  env->SetDoubleArrayRegion(locations.get(), 0, doubleCount, latLngSpeeds.data());
  env->SetIntArrayRegion(requestLengths.get(), 0, requestCount, lengths.data());
  const auto& c = java.latLngArrays;
  LocalRef<jobject> list(
      env, env->CallStaticObjectMethod(c.clazz, c.requests, locations.get(), requestLengths.get()));
  JavaException::throwIfPending(env);
  return list;
}

}  // namespace djinni_generated
