// How a native method's failure reaches Java.
#pragma once

#include <jni.h>

#include <string>

namespace jnisupport {

// Makes the exception being handled pending in Java; call only inside a catch
// block. A JavaException becomes its Java exception again; a BindingFailure
// a new exception of its class; any other std::exception a
// java.lang.RuntimeException with what() as message. Never throws. When a
// Java exception is already pending, it is left as it is.
void setPendingFromCurrentException(JNIEnv* env) noexcept;

// Raises a new Java exception of the class at javaClass (slash-separated) with
// message, which is UTF-8 and read up to its first NUL. The message goes
// through NewString, never through the VM's modified-UTF-8 decoder.
void throwNewJavaException(JNIEnv* env, const char* javaClass, const std::string& message) noexcept;

}  // namespace jnisupport
