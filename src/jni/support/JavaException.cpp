/*
 * Moves a pending Java exception out of the VM into a C++ exception, and later makes it pending in
 * Java again.
 */
#include "jni/support/JavaException.hpp"

#include "jni/support/BindingFailure.hpp"
#include "jni/support/LocalRef.hpp"

namespace jnisupport {

JavaException::JavaException(JNIEnv* env, jthrowable throwable)
    : throwable_(env->NewGlobalRef(throwable), [env](jobject ref) {
        if (ref != nullptr) env->DeleteGlobalRef(ref);
      }) {}

void JavaException::throwIfPending(JNIEnv* env) {
  if (!env->ExceptionCheck()) return;
  LocalRef<jthrowable> throwable(env, env->ExceptionOccurred());
  // The exception is cleared before the constructor calls NewGlobalRef, since JNI allows only a
  // few calls while an exception is pending.
  env->ExceptionClear();
  throw JavaException(env, throwable.get());
}

void JavaException::throwPending(JNIEnv* env, const char* failedCall) {
  throwIfPending(env);
  throw BindingFailure("java/lang/Error", std::string(failedCall) + " failed");
}

void JavaException::rethrowToJava(JNIEnv* env) const {
  if (throwable_ != nullptr) {
    env->Throw(static_cast<jthrowable>(throwable_.get()));
    return;
  }
  // The VM could not make the global reference: it is out of memory.
  jclass outOfMemory = env->FindClass("java/lang/OutOfMemoryError");
  if (outOfMemory != nullptr) env->ThrowNew(outOfMemory, "lost a Java exception");
}

}  // namespace jnisupport
