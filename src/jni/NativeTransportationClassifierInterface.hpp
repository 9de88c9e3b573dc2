// TransportationClassifierInterface between native classifiers and their Java proxies.
#pragma once

#include <jni.h>

#include <memory>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"
#include "jni/support/ProxyRegistry.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"

namespace djinni_generated {

class NativeTransportationClassifierInterface {
 public:
  using CppType = std::shared_ptr<razazozovu::TransportationClassifierInterface>;

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, CppType object) {
    return ProxyRegistry::instance().toJava(env, java, ProxyKind::TRANSPORTATION_CLASSIFIER,
                                            java.transportationClassifierProxy, std::move(object));
  }
  // The classifier behind a proxy's nativeRef; throws IllegalStateException
  // for a closed or invalid one.
  static CppType toCpp(jlong nativeRef) {
    return ProxyRegistry::instance().object<razazozovu::TransportationClassifierInterface>(
        ProxyKind::TRANSPORTATION_CLASSIFIER, nativeRef);
  }
};

}  // namespace djinni_generated
