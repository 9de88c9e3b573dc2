// ListImportantPointsInterface between native facades and their Java proxies.
#pragma once

#include <jni.h>

#include <memory>
#include <utility>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"
#include "jni/support/ProxyRegistry.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"

namespace djinni_generated {

class NativeListImportantPointsInterface {
 public:
  using CppType = std::shared_ptr<razazozovu::ListImportantPointsInterface>;
  static constexpr const char* JAVA_NAME = "ListImportantPointsInterface";

  // The Java proxy class, ListImportantPointsInterface$CppProxy.
  struct JavaInfo : jnisupport::ProxyClass {
    JavaInfo() = default;
    explicit JavaInfo(jnisupport::ClassLookup& lookup) : ProxyClass(lookup, JAVA_NAME) {}
  };

  static jnisupport::LocalRef<jobject> fromCpp(JNIEnv* env, CppType object) {
    return jnisupport::ProxyRegistry::instance().toJava(
        env, jnisupport::CachedClass<JavaInfo>::get(), std::move(object));
  }
  // The facade behind a proxy's nativeRef; throws IllegalStateException for a
  // closed or invalid one.
  static CppType toCpp(jlong nativeRef) {
    return jnisupport::ProxyRegistry::instance().object<razazozovu::ListImportantPointsInterface>(
        nativeRef, JAVA_NAME);
  }
  // Frees a proxy's handle (nativeDestroy); anything else is ignored.
  static void destroy(JNIEnv* env, jlong nativeRef) noexcept {
    jnisupport::ProxyRegistry::instance().destroy<razazozovu::ListImportantPointsInterface>(
        env, nativeRef);
  }
};

}  // namespace djinni_generated
