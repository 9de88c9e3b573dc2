/*
 * Converts TransportationParams between the Java record and the native one, its TransportationType
 * through NativeTransportationType; the JavaInfo constructor builds the enum's type descriptor
 * from the package so the constructor and field lookups match the Java class.
 */
#include "jni/NativeTransportationParams.hpp"

#include "jni/NativeTransportationType.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalReferenceFrame.hpp"

namespace djinni_generated {

using jnisupport::JavaException;
using jnisupport::LocalRef;
using jnisupport::LocalReferenceFrame;

NativeTransportationParams::JavaInfo::JavaInfo(jnisupport::ClassLookup& lookup)
    : clazz(lookup.findPackageClass(JAVA_NAME)),
      constructor(lookup.method(
          clazz, "<init>", "(I" + lookup.packageType(NativeTransportationType::JAVA_NAME) + ")V")),
      expectedGPSPointCount(lookup.field(clazz, "mExpectedGPSPointCount", "I")),
      transportationType(lookup.field(clazz, "mTransportationType",
                                      lookup.packageType(NativeTransportationType::JAVA_NAME))) {}

LocalRef<jobject> NativeTransportationParams::fromCpp(JNIEnv* env, const CppType& value) {
  const JavaInfo& c = java();
  // The enum constant's local reference is held in a LocalRef so it stays valid through NewObject.
  LocalRef<jobject> type = NativeTransportationType::fromCpp(env, value.transportationType);
  LocalRef<jobject> object(
      env, env->NewObject(c.clazz, c.constructor, static_cast<jint>(value.expectedGPSPointCount),
                          type.get()));
  JavaException::throwIfPending(env);
  return object;
}

NativeTransportationParams::CppType NativeTransportationParams::toCpp(JNIEnv* env, jobject object) {
  const JavaInfo& c = java();
  LocalReferenceFrame frame(env, 3);
  CppType value;
  value.expectedGPSPointCount = env->GetIntField(object, c.expectedGPSPointCount);
  // The field's local reference is not wrapped in a LocalRef but made inside the frame opened
  // above; the label names the field in the error a null value raises.
  value.transportationType =
      NativeTransportationType::toCpp(env, env->GetObjectField(object, c.transportationType),
                                      "TransportationParams.mTransportationType");
  return value;
}

}  // namespace djinni_generated
