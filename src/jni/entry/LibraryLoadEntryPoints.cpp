// The library's load and unload hooks.
#include <jni.h>

#include "jni/BindingClasses.hpp"

extern "C" {

// Looks up every Java class the binding uses. A failed lookup leaves its Java
// exception pending and every native method throwing IllegalStateException;
// the version is returned either way.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
    djinni_generated::loadBindingClasses(env, djinni_generated::kPackagePath);
  }
  return JNI_VERSION_1_6;
}

// Releases the cached classes; no native method may run afterwards, and any
// that does throws IllegalStateException. Live proxies keep their objects
// until their nativeDestroy.
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
    djinni_generated::unloadBindingClasses(env);
  }
}

}  // extern "C"
