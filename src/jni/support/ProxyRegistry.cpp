#include "jni/support/ProxyRegistry.hpp"

#include <mutex>
#include <string>

#include "jni/support/BindingFailure.hpp"
#include "jni/support/JavaException.hpp"

namespace {

const char* interfaceName(ProxyKind kind) {
  switch (kind) {
    case ProxyKind::LIST_IMPORTANT_POINTS:
      return "ListImportantPointsInterface";
    case ProxyKind::TRANSPORTATION_CLASSIFIER:
      return "TransportationClassifierInterface";
    case ProxyKind::TRIP_SCORE:
      return "TripScoreInterface";
  }
  return "interface";
}

}  // namespace

ProxyRegistry& ProxyRegistry::instance() {
  static ProxyRegistry* registry = new ProxyRegistry();
  return *registry;
}

LocalRef<jobject> ProxyRegistry::toJava(JNIEnv* env, const JavaClasses& java, ProxyKind kind,
                                        const JavaClasses::ProxyClass& proxyClass,
                                        std::shared_ptr<void> object) {
  if (object == nullptr) return {};
  const std::pair<ProxyKind, const void*> key(kind, object.get());
  jlong handle = 0;
  {
    std::unique_lock<std::shared_mutex> lock(mutex_);
    const auto cached = handleOfObject_.find(key);
    if (cached != handleOfObject_.end()) {
      LocalRef<jobject> proxy(env, env->CallObjectMethod(handles_.at(cached->second).weakProxy,
                                                         java.weakReference.get));
      JavaException::throwIfPending(env);
      if (proxy) return proxy;
      // That proxy is unreachable; its own nativeDestroy frees its handle.
      handleOfObject_.erase(cached);
    }
    handle = ++lastHandle_;
    handles_.emplace(handle, Handle{kind, std::move(object), nullptr});
  }
  // Java code runs from here on (constructors): not under the lock.
  try {
    LocalRef<jobject> proxy(env, env->NewObject(proxyClass.clazz, proxyClass.constructor, handle));
    JavaException::throwIfPending(env);
    LocalRef<jobject> weak(
        env, env->NewObject(java.weakReference.clazz, java.weakReference.constructor, proxy.get()));
    JavaException::throwIfPending(env);
    jobject weakProxy = env->NewGlobalRef(weak.get());
    if (weakProxy == nullptr) JavaException::throwPending(env, "NewGlobalRef");
    std::unique_lock<std::shared_mutex> lock(mutex_);
    const auto made = handles_.find(handle);
    if (made == handles_.end()) {
      // Already freed through a proxy forged with this number.
      lock.unlock();
      env->DeleteGlobalRef(weakProxy);
      return proxy;
    }
    made->second.weakProxy = weakProxy;
    handleOfObject_[key] = handle;
    return proxy;
  } catch (...) {
    destroy(env, kind, handle);
    throw;
  }
}

std::shared_ptr<void> ProxyRegistry::objectOf(ProxyKind kind, jlong handle) const {
  {
    std::shared_lock<std::shared_mutex> lock(mutex_);
    const auto found = handles_.find(handle);
    if (found != handles_.end() && found->second.kind == kind) return found->second.object;
  }
  throw BindingFailure::illegalState(std::string(interfaceName(kind)) +
                                     " proxy is closed or invalid (nativeRef " +
                                     std::to_string(handle) + ")");
}

void ProxyRegistry::destroy(JNIEnv* env, ProxyKind kind, jlong handle) noexcept {
  Handle freed{kind, nullptr, nullptr};
  {
    std::unique_lock<std::shared_mutex> lock(mutex_);
    const auto found = handles_.find(handle);
    if (found == handles_.end() || found->second.kind != kind) return;
    freed = std::move(found->second);
    handles_.erase(found);
    const auto cached = handleOfObject_.find({kind, freed.object.get()});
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
