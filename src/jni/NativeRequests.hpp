// Road-directions requests (lists of LatLng) to Java: every location in one
// primitive array, built into ArrayLists by the Java helper LatLngArrays in
// one call, instead of a JNI call for every location and list.
#pragma once

#include <jni.h>

#include <vector>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/LatLng.hpp"

namespace djinni_generated {

class NativeRequests {
 public:
  using CppType = std::vector<std::vector<razazozovu::LatLng>>;

  // The Java helper that builds the requests from primitive arrays.
  struct JavaInfo {
    jclass clazz = nullptr;
    jmethodID requests = nullptr;  // static (double[], int[]) ArrayList<ArrayList<LatLng>>

    JavaInfo() = default;
    explicit JavaInfo(jnisupport::ClassLookup& lookup);
  };

  // A new ArrayList of new ArrayLists, each with its exact size as capacity,
  // an empty request as an empty list at its place.
  static jnisupport::LocalRef<jobject> fromCpp(JNIEnv* env, const CppType& requests);
};

}  // namespace djinni_generated
