// TransportationClassifierInterface between native classifiers and their Java proxies.
#pragma once

#include <jni.h>

#include <memory>
#include <utility>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"
#include "jni/support/ProxyRegistry.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"

namespace djinni_generated {

class NativeTransportationClassifierInterface {
 public:
  using CppType = std::shared_ptr<razazozovu::TransportationClassifierInterface>;
  static constexpr const char* JAVA_NAME = "TransportationClassifierInterface";

  // The Java proxy class, TransportationClassifierInterface$CppProxy.
  struct JavaInfo : jnisupport::ProxyClass {
    JavaInfo() = default;
    explicit JavaInfo(jnisupport::ClassLookup& lookup) : ProxyClass(lookup, JAVA_NAME) {}
  };

  static jnisupport::LocalRef<jobject> fromCpp(JNIEnv* env, CppType object) {
    return jnisupport::ProxyRegistry::instance().toJava(
        env, jnisupport::CachedClass<JavaInfo>::get(), std::move(object));
  }
  // The classifier behind a proxy's nativeRef; throws IllegalStateException for a
  // closed or invalid one.
  static CppType toCpp(jlong nativeRef) {
    return jnisupport::ProxyRegistry::instance()
        .object<razazozovu::TransportationClassifierInterface>(nativeRef, JAVA_NAME);
  }
  // Frees a proxy's handle (nativeDestroy); anything else is ignored.
  static void destroy(JNIEnv* env, jlong nativeRef) noexcept {
    jnisupport::ProxyRegistry::instance().destroy<razazozovu::TransportationClassifierInterface>(
        env, nativeRef);
  }
};

}  // namespace djinni_generated
