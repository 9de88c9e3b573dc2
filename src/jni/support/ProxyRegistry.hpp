// The native objects behind the Java proxies of the service interfaces.
//
// A proxy's nativeRef is a handle number that this registry gave out and never
// gives out again, not an address: a nativeRef that is 0, already freed, never
// made here or made for another interface is recognised and refused with
// IllegalStateException instead of being followed. A handle keeps its object
// alive until nativeDestroy; a method running on another thread keeps its own
// share, so closing a proxy while it is in use cannot free the object under it.
//
// The registry also remembers, weakly, which Java proxy wraps which native
// object, so the same object handed to Java twice comes back as the same proxy.
// That entry goes with the handle, so an object made later at a freed
// object's address never gets the old, closed proxy.
//
// Thread-safe. Never destroyed: at process exit other threads may still be
// inside a native method.
#pragma once

#include <jni.h>

#include <cstddef>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"

namespace jnisupport {

// The nested CppProxy class of an interface, made with its (long nativeRef)
// constructor.
struct ProxyClass {
  jclass clazz = nullptr;
  jmethodID constructor = nullptr;

  ProxyClass() = default;
  // The CppProxy of the interface class with this simple name in the library's
  // package; its nativeRef field must be there too.
  ProxyClass(ClassLookup& lookup, const std::string& interfaceName);
};

// java.lang.ref.WeakReference, through which the registry finds a live proxy.
struct WeakReferenceClass {
  jclass clazz = nullptr;
  jmethodID constructor = nullptr;  // (Object referent)
  jmethodID get = nullptr;

  WeakReferenceClass() = default;
  explicit WeakReferenceClass(ClassLookup& lookup);
};

class ProxyRegistry {
 public:
  static ProxyRegistry& instance();

  // The Java proxy of object: the one already wrapping it while that proxy
  // lives, or a new proxy of proxyClass over a new handle. A null object gives
  // a null reference.
  template <typename Interface>
  LocalRef<jobject> toJava(JNIEnv* env, const ProxyClass& proxyClass,
                           std::shared_ptr<Interface> object) {
    return toJavaOf(env, typeid(Interface), proxyClass, std::move(object));
  }

  // A share of the object behind handle, which must be a live handle made for
  // Interface; interfaceName names it in the IllegalStateException otherwise.
  template <typename Interface>
  std::shared_ptr<Interface> object(jlong handle, const char* interfaceName) const {
    return std::static_pointer_cast<Interface>(objectOf(typeid(Interface), interfaceName, handle));
  }

  // Frees handle; anything that is not a live handle made for Interface is
  // ignored.
  template <typename Interface>
  void destroy(JNIEnv* env, jlong handle) noexcept {
    destroyOf(env, typeid(Interface), handle);
  }

  // How many handles are live.
  size_t size() const;

 private:
  using Kind = std::type_index;
  struct Handle {
    Kind kind;
    std::shared_ptr<void> object;
    jobject weakProxy;  // global reference to a WeakReference to the proxy; null while made
  };

  ProxyRegistry() = default;

  LocalRef<jobject> toJavaOf(JNIEnv* env, Kind kind, const ProxyClass& proxyClass,
                             std::shared_ptr<void> object);
  std::shared_ptr<void> objectOf(Kind kind, const char* interfaceName, jlong handle) const;
  void destroyOf(JNIEnv* env, Kind kind, jlong handle) noexcept;

  mutable std::shared_mutex mutex_;
  std::unordered_map<jlong, Handle> handles_;
  std::map<std::pair<Kind, const void*>, jlong> handleOfObject_;
  jlong lastHandle_ = 0;
};

}  // namespace jnisupport
