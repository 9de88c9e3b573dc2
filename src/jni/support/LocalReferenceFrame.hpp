// A JNI local reference frame for the lifetime of a scope: every local
// reference made inside it is dropped when the scope ends.
#pragma once

#include <jni.h>

#include "jni/support/JavaException.hpp"

namespace jnisupport {

class LocalReferenceFrame {
 public:
  // Opens a frame with room for capacity references; when the VM refuses,
  // throws its OutOfMemoryError as JavaException.
  LocalReferenceFrame(JNIEnv* env, jint capacity) : env_(env) {
    if (env_->PushLocalFrame(capacity) != 0) JavaException::throwPending(env_, "PushLocalFrame");
  }
  LocalReferenceFrame(const LocalReferenceFrame&) = delete;
  LocalReferenceFrame& operator=(const LocalReferenceFrame&) = delete;
  ~LocalReferenceFrame() { env_->PopLocalFrame(nullptr); }

 private:
  JNIEnv* env_;
};

}  // namespace jnisupport
