// A Java exception met while native code called into Java (a list whose get
// throws, an allocation the VM refused). It is cleared where it happens,
// carried through the native code as this C++ exception (releasing everything
// on the way) and made pending again by the native method's failure handler.
#pragma once

#include <jni.h>

#include <exception>
#include <memory>

namespace jnisupport {

class JavaException : public std::exception {
 public:
  // After a JNI call that can raise: if a Java exception is pending, clears it
  // and throws it as JavaException.
  static void throwIfPending(JNIEnv* env);
  // After a JNI call that failed: throws the pending Java exception, or, when
  // the VM left none, a java.lang.Error naming the failed call.
  [[noreturn]] static void throwPending(JNIEnv* env, const char* failedCall);

  const char* what() const noexcept override { return "Java exception"; }

  // Makes the carried Java exception pending on this thread.
  void rethrowToJava(JNIEnv* env) const;

 private:
  explicit JavaException(JNIEnv* env, jthrowable throwable);

  // Global reference: local frames closed while unwinding must not drop it.
  std::shared_ptr<_jobject> throwable_;
};

}  // namespace jnisupport
