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
#include <unordered_map>
#include <utility>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"

// Which interface a proxy stands for; a handle works only for its own kind.
enum class ProxyKind {
  LIST_IMPORTANT_POINTS,
  TRANSPORTATION_CLASSIFIER,
  TRIP_SCORE,
};

class ProxyRegistry {
 public:
  static ProxyRegistry& instance();

  // The Java proxy of object: the one already wrapping it while that proxy
  // lives, or a new proxy of proxyClass over a new handle. A null object gives
  // a null reference.
  LocalRef<jobject> toJava(JNIEnv* env, const JavaClasses& java, ProxyKind kind,
                           const JavaClasses::ProxyClass& proxyClass, std::shared_ptr<void> object);

  // A share of the object behind handle, which must be a live handle of kind.
  template <typename Interface>
  std::shared_ptr<Interface> object(ProxyKind kind, jlong handle) const {
    return std::static_pointer_cast<Interface>(objectOf(kind, handle));
  }

  // Frees handle; anything that is not a live handle of kind is ignored.
  void destroy(JNIEnv* env, ProxyKind kind, jlong handle) noexcept;

  // How many handles are live.
  size_t size() const;

 private:
  struct Handle {
    ProxyKind kind;
    std::shared_ptr<void> object;
    jobject weakProxy;  // global reference to a WeakReference to the proxy; null while made
  };

  ProxyRegistry() = default;

  std::shared_ptr<void> objectOf(ProxyKind kind, jlong handle) const;

  mutable std::shared_mutex mutex_;
  std::unordered_map<jlong, Handle> handles_;
  std::map<std::pair<ProxyKind, const void*>, jlong> handleOfObject_;
  jlong lastHandle_ = 0;
};
