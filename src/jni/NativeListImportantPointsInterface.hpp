// ListImportantPointsInterface between native facades and their Java proxies.
#pragma once

#include "jni/support/InterfaceMarshaller.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"

namespace djinni_generated {

class NativeListImportantPointsInterface
    : public jnisupport::InterfaceMarshaller<NativeListImportantPointsInterface,
                                             razazozovu::ListImportantPointsInterface> {
 public:
  static constexpr const char* JAVA_NAME = "ListImportantPointsInterface";
};

}  // namespace djinni_generated
