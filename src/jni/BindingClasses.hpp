// The binding's Java classes as a whole: the one list of every marshalled
// type's class info, looked up in that order when the library loads.
#pragma once

#include <jni.h>

#include <string>

namespace djinni_generated {

// Slash-separated path of the package the library's Java classes live in.
constexpr const char* kPackagePath = "com/razazozovu/postprocess/gen";

// Looks up every class info of the list, the library's own classes in the
// package at packagePath. A failed lookup leaves its Java exception pending
// and every native method throwing IllegalStateException until a load
// succeeds. Call only while no native method runs (JNI_OnLoad).
void loadBindingClasses(JNIEnv* env, const std::string& packagePath) noexcept;

// Releases the cached classes; every native method throws
// IllegalStateException afterwards.
void unloadBindingClasses(JNIEnv* env) noexcept;

}  // namespace djinni_generated
