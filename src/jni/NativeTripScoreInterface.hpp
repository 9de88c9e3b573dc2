// TripScoreInterface between native score handles and their Java proxies.
#pragma once

#include <jni.h>

#include <memory>
#include <utility>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"
#include "jni/support/ProxyRegistry.hpp"
#include "razazozovu/TripScoreInterface.hpp"

namespace djinni_generated {

class NativeTripScoreInterface {
 public:
  using CppType = std::shared_ptr<razazozovu::TripScoreInterface>;
  static constexpr const char* JAVA_NAME = "TripScoreInterface";

  // The Java proxy class, TripScoreInterface$CppProxy.
  struct JavaInfo : jnisupport::ProxyClass {
    JavaInfo() = default;
    explicit JavaInfo(jnisupport::ClassLookup& lookup) : ProxyClass(lookup, JAVA_NAME) {}
  };

  static jnisupport::LocalRef<jobject> fromCpp(JNIEnv* env, CppType object) {
    return jnisupport::ProxyRegistry::instance().toJava(
        env, jnisupport::CachedClass<JavaInfo>::get(), std::move(object));
  }
  // The score handle behind a proxy's nativeRef; throws IllegalStateException for a
  // closed or invalid one.
  static CppType toCpp(jlong nativeRef) {
    return jnisupport::ProxyRegistry::instance().object<razazozovu::TripScoreInterface>(nativeRef,
                                                                                        JAVA_NAME);
  }
  // Frees a proxy's handle (nativeDestroy); anything else is ignored.
  static void destroy(JNIEnv* env, jlong nativeRef) noexcept {
    jnisupport::ProxyRegistry::instance().destroy<razazozovu::TripScoreInterface>(env, nativeRef);
  }
};

}  // namespace djinni_generated
