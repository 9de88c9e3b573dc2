// ZudediZaradSettings's Java proxy class. The settings are static native methods:
// no proxy of this class is ever made, but its class is looked up at load all
// the same, as for every interface.
#pragma once

#include "jni/support/ClassLookup.hpp"
#include "jni/support/ProxyRegistry.hpp"

namespace djinni_generated {

class NativeZudediZaradSettings {
 public:
  static constexpr const char* JAVA_NAME = "ZudediZaradSettings";

  // The Java proxy class, ZudediZaradSettings$CppProxy.
  struct JavaInfo : jnisupport::ProxyClass {
    JavaInfo() = default;
    explicit JavaInfo(jnisupport::ClassLookup& lookup) : ProxyClass(lookup, JAVA_NAME) {}
  };
};

}  // namespace djinni_generated
