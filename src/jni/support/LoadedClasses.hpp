// Whether the binding's Java classes are loaded: the load runs every class
// loader of the binding's list, and until one run has completed (or after the
// library unloaded) requireLoaded() throws instead of letting a conversion
// read missing ids, so every native method fails with a Java exception.
#pragma once

#include <jni.h>

#include <cstddef>
#include <string>

#include "jni/support/CachedClass.hpp"

namespace jnisupport {

class LoadedClasses {
 public:
  // Throws BindingFailure (IllegalStateException) unless the last load
  // completed and the library was not unloaded since.
  static void requireLoaded();

  // Runs the loaderCount loaders in order, taking the library's own classes from the
  // package at packagePath and replacing what an earlier load found. A failed
  // lookup leaves its Java exception pending (ClassNotFoundException,
  // NoSuchFieldError, ...) and the binding unusable until a load succeeds.
  // Call only while no native method runs (JNI_OnLoad).
  static void load(JNIEnv* env, const std::string& packagePath, const ClassLoader* loaders,
                   size_t loaderCount) noexcept;

  // Releases the global references; the binding is unusable afterwards.
  static void unload(JNIEnv* env) noexcept;
};

}  // namespace jnisupport
