// The marshalling every enumeration shares: a native value crosses as the
// Java constant of the same ordinal, and a constant comes back by its ordinal.
//
// A marshaller derives from it and names its Java enum:
//   class NativeX : public EnumMarshaller<NativeX, razazozovu::X> {
//     static constexpr const char* JAVA_NAME = "X";
//   };
#pragma once

#include <jni.h>

#include <cstdint>

#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/JavaEnum.hpp"
#include "jni/support/LocalRef.hpp"

namespace jnisupport {

template <typename Marshaller, typename Enum>
class EnumMarshaller {
 public:
  using CppType = Enum;

  // The Java enum class and its constants.
  struct JavaInfo : EnumClass {
    JavaInfo() = default;
    explicit JavaInfo(ClassLookup& lookup) : EnumClass(lookup, Marshaller::JAVA_NAME) {}
  };

  static LocalRef<jobject> fromCpp(JNIEnv* env, CppType value) {
    return enumConstant(env, java(), static_cast<int32_t>(value));
  }
  // what names the value in the java.lang.Error that a null constant raises.
  static CppType toCpp(JNIEnv* env, jobject constant, const char* what) {
    return static_cast<CppType>(enumOrdinal(env, java(), constant, what));
  }

 private:
  static const JavaInfo& java() { return CachedClass<JavaInfo>::get(); }
};

}  // namespace jnisupport
