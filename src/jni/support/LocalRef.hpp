// Owner of one JNI local reference: deletes it when it goes out of scope, so a
// native method holds only the references it still needs, whatever the path out.
#pragma once

#include <jni.h>

#include <utility>

namespace jnisupport {

template <typename Ref = jobject>
class LocalRef {
 public:
  LocalRef() = default;
  LocalRef(JNIEnv* env, Ref ref) : env_(env), ref_(ref) {}
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  LocalRef(LocalRef&& other) noexcept
      : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  LocalRef& operator=(LocalRef&& other) noexcept {
    if (this != &other) {
      reset();
      env_ = other.env_;
      ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
  }
  ~LocalRef() { reset(); }

  Ref get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

  // Gives the reference up without deleting it (to hand it to Java as a result).
  Ref release() { return std::exchange(ref_, nullptr); }

 private:
  void reset() {
    if (ref_ != nullptr) env_->DeleteLocalRef(ref_);
    ref_ = nullptr;
  }

  JNIEnv* env_ = nullptr;
  Ref ref_ = nullptr;
};

}  // namespace jnisupport
