/*
 * Converts TransportationResult between the Java record and the native one, its type through
 * NativeTransportationType and its confidence as a double.
 */
#include "jni/NativeTransportationResult.hpp"

#include "jni/NativeTransportationType.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalReferenceFrame.hpp"

namespace djinni_generated {

using jnisupport::JavaException;
using jnisupport::LocalRef;
using jnisupport::LocalReferenceFrame;

// The constructor takes the enum first, then the double, so fromCpp passes type before confidence.
NativeTransportationResult::JavaInfo::JavaInfo(jnisupport::ClassLookup& lookup)
    : clazz(lookup.findPackageClass(JAVA_NAME)),
      constructor(lookup.method(
          clazz, "<init>", "(" + lookup.packageType(NativeTransportationType::JAVA_NAME) + "D)V")),
      type(lookup.field(clazz, "mType", lookup.packageType(NativeTransportationType::JAVA_NAME))),
      confidence(lookup.field(clazz, "mConfidence", "D")) {}

LocalRef<jobject> NativeTransportationResult::fromCpp(JNIEnv* env, const CppType& value) {
  const JavaInfo& c = java();
  // Converted first so its reference lives through NewObject.
  LocalRef<jobject> type = NativeTransportationType::fromCpp(env, value.type);
  LocalRef<jobject> object(env,
                           env->NewObject(c.clazz, c.constructor, type.get(), value.confidence));
  JavaException::throwIfPending(env);
  return object;
}

NativeTransportationResult::CppType NativeTransportationResult::toCpp(JNIEnv* env, jobject object) {
  const JavaInfo& c = java();
  LocalReferenceFrame frame(env, 3);
  CppType value;
  // The enum's local reference is made inside the frame above; a null mType fails here, with the
  // label naming the field, before confidence is read.
  value.type = NativeTransportationType::toCpp(env, env->GetObjectField(object, c.type),
                                               "TransportationResult.mType");
  value.confidence = env->GetDoubleField(object, c.confidence);
  return value;
}

}  // namespace djinni_generated
