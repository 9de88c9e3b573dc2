// The cached lookups of one marshalled Java type: its class info (Info, made
// from a ClassLookup), one process-wide instance written while the library
// loads and only read afterwards, so no conversion looks anything up by name.
#pragma once

#include "jni/support/ClassLookup.hpp"

namespace jnisupport {

// Looks one class info up; the binding's list of these runs at load.
using ClassLoader = void (*)(ClassLookup&);

template <typename Info>
class CachedClass {
 public:
  // The lookups of the last load; read only while LoadedClasses says they
  // are complete.
  static const Info& get() { return slot(); }
  // Replaces the lookups of an earlier load. A ClassLoader.
  static void load(ClassLookup& lookup) { slot() = Info(lookup); }

 private:
  // Never destroyed: at process exit other threads of the VM may still be
  // inside a native method.
  static Info& slot() {
    static Info* info = new Info();
    return *info;
  }
};

}  // namespace jnisupport
