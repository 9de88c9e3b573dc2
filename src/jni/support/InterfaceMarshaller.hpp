// The marshalling every native interface shares: a native object crosses to
// Java as a CppProxy holding a handle (nativeRef) of the process-wide proxy
// registry, and comes back through that handle.
//
// A marshaller derives from it and names its Java interface:
//   class NativeX : public InterfaceMarshaller<NativeX, razazozovu::X> {
//     static constexpr const char* JAVA_NAME = "X";
//   };
#pragma once

#include <jni.h>

#include <memory>
#include <utility>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"
#include "jni/support/ProxyRegistry.hpp"

namespace jnisupport {

template <typename Marshaller, typename Interface>
class InterfaceMarshaller {
 public:
  using CppType = std::shared_ptr<Interface>;

  // The Java proxy class, <JAVA_NAME>$CppProxy.
  struct JavaInfo : ProxyClass {
    JavaInfo() = default;
    explicit JavaInfo(ClassLookup& lookup) : ProxyClass(lookup, Marshaller::JAVA_NAME) {}
  };

  // A proxy for the object: the one that already stands for it, if any.
  static LocalRef<jobject> fromCpp(JNIEnv* env, CppType object) {
    return ProxyRegistry::instance().toJava(env, CachedClass<JavaInfo>::get(), std::move(object));
  }
  // The object behind a proxy's nativeRef; throws IllegalStateException for a
  // closed or invalid one.
  static CppType toCpp(jlong nativeRef) {
    return ProxyRegistry::instance().object<Interface>(nativeRef, Marshaller::JAVA_NAME);
  }
  // Frees a proxy's handle (nativeDestroy); anything else is ignored.
  static void destroy(JNIEnv* env, jlong nativeRef) noexcept {
    ProxyRegistry::instance().destroy<Interface>(env, nativeRef);
  }
};

}  // namespace jnisupport
