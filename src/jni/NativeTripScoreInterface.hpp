// TripScoreInterface between native score handles and their Java proxies.
#pragma once

#include "jni/support/InterfaceMarshaller.hpp"
#include "razazozovu/TripScoreInterface.hpp"

namespace djinni_generated {

class NativeTripScoreInterface
    : public jnisupport::InterfaceMarshaller<NativeTripScoreInterface,
                                             razazozovu::TripScoreInterface> {
 public:
  static constexpr const char* JAVA_NAME = "TripScoreInterface";
};

}  // namespace djinni_generated
