// TransportationClassifierInterface between native classifiers and their Java proxies.
#pragma once

#include "jni/support/InterfaceMarshaller.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"

namespace djinni_generated {

// All conversion comes from the InterfaceMarshaller base, given this class itself and the native
// interface as its template arguments.
class NativeTransportationClassifierInterface
    : public jnisupport::InterfaceMarshaller<NativeTransportationClassifierInterface,
                                             razazozovu::TransportationClassifierInterface> {
 public:
  // Simple name of the Java interface within the package.
  static constexpr const char* JAVA_NAME = "TransportationClassifierInterface";
};

}  // namespace djinni_generated
