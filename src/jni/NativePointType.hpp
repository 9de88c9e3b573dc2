// PointType between its Java constants and native values, by ordinal.
#pragma once

#include <jni.h>

#include <cstdint>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/JavaEnum.hpp"
#include "jni/support/LocalRef.hpp"
#include "razazozovu/PointType.hpp"

namespace djinni_generated {

class NativePointType {
 public:
  using CppType = razazozovu::PointType;
  static constexpr const char* JAVA_NAME = "PointType";

  // The Java enum class and its constants.
  struct JavaInfo : jnisupport::EnumClass {
    JavaInfo() = default;
    explicit JavaInfo(jnisupport::ClassLookup& lookup) : EnumClass(lookup, JAVA_NAME) {}
  };

  static jnisupport::LocalRef<jobject> fromCpp(JNIEnv* env, CppType value) {
    return jnisupport::enumConstant(env, java(), static_cast<int32_t>(value));
  }
  // what names the value in the java.lang.Error that a null constant raises.
  static CppType toCpp(JNIEnv* env, jobject constant, const char* what) {
    return static_cast<CppType>(jnisupport::enumOrdinal(env, java(), constant, what));
  }

 private:
  static const JavaInfo& java() { return jnisupport::CachedClass<JavaInfo>::get(); }
};

}  // namespace djinni_generated
