// PointType between its Java constants and native values, by ordinal.
#pragma once

#include "jni/support/EnumMarshaller.hpp"
#include "razazozovu/PointType.hpp"

namespace djinni_generated {

class NativePointType : public jnisupport::EnumMarshaller<NativePointType, razazozovu::PointType> {
 public:
  static constexpr const char* JAVA_NAME = "PointType";
};

}  // namespace djinni_generated
