// TransportationType between its Java constants and native values, by ordinal.
#pragma once

#include "jni/support/EnumMarshaller.hpp"
#include "razazozovu/TransportationType.hpp"

namespace djinni_generated {

class NativeTransportationType
    : public jnisupport::EnumMarshaller<NativeTransportationType, razazozovu::TransportationType> {
 public:
  static constexpr const char* JAVA_NAME = "TransportationType";
};

}  // namespace djinni_generated
