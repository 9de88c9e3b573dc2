// Native UTF-8 text to Java strings.
#pragma once

#include <jni.h>

#include <string>

#include "jni/support/LocalRef.hpp"

namespace jnisupport {

// A new Java String holding utf8 up to its first NUL, decoded as utf8ToUtf16
// does. A failure of the VM is thrown as JavaException.
LocalRef<jstring> javaStringFromUtf8(JNIEnv* env, const std::string& utf8);

}  // namespace jnisupport
