#include "jni/support/ExceptionTranslation.hpp"

#include <exception>

#include "jni/support/BindingFailure.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/JavaString.hpp"
#include "jni/support/LocalRef.hpp"

namespace jnisupport {

void throwNewJavaException(JNIEnv* env, const char* javaClass,
                           const std::string& message) noexcept {
  try {
    // Looked up here, not at load: this path must work after a failed load too.
    LocalRef<jclass> clazz(env, env->FindClass(javaClass));
    if (!clazz) return;  // NoClassDefFoundError is pending
    jmethodID constructor = env->GetMethodID(clazz.get(), "<init>", "(Ljava/lang/String;)V");
    if (constructor == nullptr) return;  // NoSuchMethodError is pending
    LocalRef<jstring> text = javaStringFromUtf8(env, message);
    LocalRef<jthrowable> throwable(
        env, static_cast<jthrowable>(env->NewObject(clazz.get(), constructor, text.get())));
    if (env->ExceptionCheck()) return;  // the VM's own failure is pending
    env->Throw(throwable.get());
  } catch (const JavaException& e) {
    e.rethrowToJava(env);
  } catch (...) {
    // Out of memory while building the message: the VM may still make its own.
    LocalRef<jclass> outOfMemory(env, env->FindClass("java/lang/OutOfMemoryError"));
    if (outOfMemory) env->ThrowNew(outOfMemory.get(), "while reporting a native failure");
  }
}

void setPendingFromCurrentException(JNIEnv* env) noexcept {
  if (env->ExceptionCheck()) return;
  try {
    throw;
  } catch (const JavaException& e) {
    e.rethrowToJava(env);
  } catch (const BindingFailure& e) {
    throwNewJavaException(env, e.javaClass(), e.message());
  } catch (const std::exception& e) {
    throwNewJavaException(env, "java/lang/RuntimeException", e.what());
  } catch (...) {
    throwNewJavaException(env, "java/lang/RuntimeException", "unknown native exception");
  }
}

}  // namespace jnisupport
