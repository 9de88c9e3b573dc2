// TripScoreInterface between native score handles and their Java proxies.
#pragma once

#include <jni.h>

#include <memory>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"
#include "jni/support/ProxyRegistry.hpp"
#include "razazozovu/TripScoreInterface.hpp"

namespace djinni_generated {

class NativeTripScoreInterface {
 public:
  using CppType = std::shared_ptr<razazozovu::TripScoreInterface>;

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, CppType object) {
    return ProxyRegistry::instance().toJava(env, java, ProxyKind::TRIP_SCORE, java.tripScoreProxy,
                                            std::move(object));
  }
  // The score handle behind a proxy's nativeRef; throws IllegalStateException
  // for a closed or invalid one.
  static CppType toCpp(jlong nativeRef) {
    return ProxyRegistry::instance().object<razazozovu::TripScoreInterface>(ProxyKind::TRIP_SCORE,
                                                                            nativeRef);
  }
};

}  // namespace djinni_generated
