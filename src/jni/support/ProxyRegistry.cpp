/*
 * Maps numbered handles to shared native objects for the Java proxies. toJavaOf reuses a live
 * proxy or creates one. objectOf resolves a handle to a share of its object, and destroyOf removes
 * the handle. One shared_mutex guards handles_, handleOfObject_ and the counter: reads take it
 * shared, changes take it exclusive. A new handle is entered with a null weakProxy before its
 * proxy is built, and is linked to the object only afterwards, so no Java constructor runs under
 * the lock.
 */
#include "jni/support/ProxyRegistry.hpp"

#include <mutex>
#include <string>

#include "jni/support/BindingFailure.hpp"
#include "jni/support/CachedClass.hpp"
#include "jni/support/JavaException.hpp"

namespace jnisupport {

ProxyClass::ProxyClass(ClassLookup& lookup, const std::string& interfaceName)
    : clazz(lookup.findPackageClass(interfaceName + "$CppProxy")),
      constructor(lookup.method(clazz, "<init>", "(J)V")) {
  // Not read by native code, but the proxy must keep its handle there.
  lookup.field(clazz, "nativeRef", "J");
}

WeakReferenceClass::WeakReferenceClass(ClassLookup& lookup)
    : clazz(lookup.findClass("java/lang/ref/WeakReference")),
      constructor(lookup.method(clazz, "<init>", "(Ljava/lang/Object;)V")),
      get(lookup.method(clazz, "get", "()Ljava/lang/Object;")) {}

ProxyRegistry& ProxyRegistry::instance() {
  static ProxyRegistry* registry = new ProxyRegistry();
  return *registry;
}

LocalRef<jobject> ProxyRegistry::toJavaOf(JNIEnv* env, Kind kind, const ProxyClass& proxyClass,
                                          std::shared_ptr<void> object) {
  if (object == nullptr) return {};
  const WeakReferenceClass& weakReference = CachedClass<WeakReferenceClass>::get();
  const std::pair<Kind, const void*> key(kind, object.get());
  jlong handle = 0;
  {
    // Exclusive from the start, because a miss erases a stale mapping and inserts a handle in the
    // same section.
    std::unique_lock<std::shared_mutex> lock(mutex_);
    const auto cached = handleOfObject_.find(key);
    if (cached != handleOfObject_.end()) {
      LocalRef<jobject> proxy(
          env, env->CallObjectMethod(handles_.at(cached->second).weakProxy, weakReference.get));
      JavaException::throwIfPending(env);
      // WeakReference.get returns null once the proxy has been collected.
      if (proxy) return proxy;
      // That proxy is unreachable; its own nativeDestroy frees its handle.
      handleOfObject_.erase(cached);
    }
    // Numbers only grow and start at 1, so 0 and freed handles are never issued again.
    handle = ++lastHandle_;
    handles_.emplace(handle, Handle{kind, std::move(object), nullptr});
  }
  // Java code runs from here on (constructors): not under the lock.
  try {
    LocalRef<jobject> proxy(env, env->NewObject(proxyClass.clazz, proxyClass.constructor, handle));
    JavaException::throwIfPending(env);
    LocalRef<jobject> weak(
        env, env->NewObject(weakReference.clazz, weakReference.constructor, proxy.get()));
    JavaException::throwIfPending(env);
    jobject weakProxy = env->NewGlobalRef(weak.get());
    if (weakProxy == nullptr) JavaException::throwPending(env, "NewGlobalRef");
    std::unique_lock<std::shared_mutex> lock(mutex_);
    const auto made = handles_.find(handle);
    // A nativeDestroy with this number can run between the two locked sections.
    if (made == handles_.end()) {
      // Already freed through a proxy forged with this number.
      lock.unlock();
      env->DeleteGlobalRef(weakProxy);
      return proxy;
    }
    made->second.weakProxy = weakProxy;
    // Replaces any mapping left for this object by a proxy that died.
    handleOfObject_[key] = handle;
    return proxy;
  } catch (...) {
    // Removes the half-made handle; if nativeDestroy already removed it, destroyOf finds nothing
    // and returns.
    destroyOf(env, kind, handle);
    throw;
  }
}

std::shared_ptr<void> ProxyRegistry::objectOf(Kind kind, const char* interfaceName,
                                              jlong handle) const {
  {
    std::shared_lock<std::shared_mutex> lock(mutex_);
    const auto found = handles_.find(handle);
    // The kind must match too, so a live handle made for another interface is refused like a freed
    // one.
    if (found != handles_.end() && found->second.kind == kind) return found->second.object;
  }
  throw BindingFailure::illegalState(std::string(interfaceName) +
                                     " proxy is closed or invalid (nativeRef " +
                                     std::to_string(handle) + ")");
}

void ProxyRegistry::destroyOf(JNIEnv* env, Kind kind, jlong handle) noexcept {
  Handle freed{kind, nullptr, nullptr};
  {
    std::unique_lock<std::shared_mutex> lock(mutex_);
    const auto found = handles_.find(handle);
    if (found == handles_.end() || found->second.kind != kind) return;
    // The object is moved out rather than released, so any destructor it triggers runs after the
    // lock is dropped.
    freed = std::move(found->second);
    handles_.erase(found);
    const auto cached = handleOfObject_.find({kind, freed.object.get()});
    // The mapping is removed only if it still names this handle; a newer handle made for the same
    // object after its old proxy died keeps its own.
    if (cached != handleOfObject_.end() && cached->second == handle) {
      handleOfObject_.erase(cached);
    }
  }
  if (freed.weakProxy != nullptr) env->DeleteGlobalRef(freed.weakProxy);
  // The object's last share (if this was it) goes here, outside the lock.
}

size_t ProxyRegistry::size() const {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  return handles_.size();
}

}  // namespace jnisupport
