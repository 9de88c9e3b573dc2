/*
 * Keeps one process-wide flag saying whether the binding's classes are loaded, plus the global
 * references the lookups created. load clears the flag and frees the earlier references before
 * running the loaders. It sets the flag only after every loader has returned. unload clears the
 * flag and frees the references. requireLoaded reads the flag with acquire ordering, pairing with
 * the release stores, so a thread that sees it set also sees what the loaders stored.
 */
#include "jni/support/LoadedClasses.hpp"

#include <atomic>
#include <vector>

#include "jni/support/BindingFailure.hpp"
#include "jni/support/ExceptionTranslation.hpp"

namespace jnisupport {

namespace {

// Never destroyed: at process exit other threads of the VM may still be
// inside a native method.
struct LoadState {
  std::atomic<bool> ready{false};
  std::vector<jobject> globalRefs;  // everything to release on unload
};

LoadState& state() {
  static LoadState* instance = new LoadState();
  return *instance;
}

void releaseGlobalRefs(JNIEnv* env, std::vector<jobject>& globalRefs) {
  for (jobject ref : globalRefs) env->DeleteGlobalRef(ref);
  globalRefs.clear();
}

}  // namespace

void LoadedClasses::requireLoaded() {
  if (!state().ready.load(std::memory_order_acquire)) {
    throw BindingFailure::illegalState(
        "librozireviderir-adevavudiro is not usable: its Java classes were not all found when "
        "it loaded, or it was unloaded");
  }
}

void LoadedClasses::load(JNIEnv* env, const std::string& packagePath, const ClassLoader* loaders,
                         size_t loaderCount) noexcept {
  LoadState& loaded = state();
  // Cleared before the release, so the flag is never true while the list holds freed references.
  loaded.ready.store(false, std::memory_order_release);
  releaseGlobalRefs(env, loaded.globalRefs);
  try {
    ClassLookup lookup(env, packagePath, loaded.globalRefs);
    // Each loader resolves its classes through lookup, which records its global references in
    // globalRefs.
    for (size_t i = 0; i < loaderCount; ++i) loaders[i](lookup);
    loaded.ready.store(true, std::memory_order_release);
  } catch (...) {
    // A partial load keeps nothing: references from loaders that did succeed are freed too, and
    // the flag stays false.
    releaseGlobalRefs(env, loaded.globalRefs);
    setPendingFromCurrentException(env);
  }
}

void LoadedClasses::unload(JNIEnv* env) noexcept {
  LoadState& loaded = state();
  loaded.ready.store(false, std::memory_order_release);
  releaseGlobalRefs(env, loaded.globalRefs);
}

}  // namespace jnisupport
