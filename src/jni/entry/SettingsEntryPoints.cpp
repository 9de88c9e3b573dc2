// Native methods of com.razazozovu.postprocess.gen.TripDirectionSettings and
// ZudediZaradSettings: static accessors of the process-wide settings, every
// getter and setter made from one table.
#include "jni/NativeTransportationType.hpp"
#include "jni/support/NativeMethod.hpp"
#include "razazozovu/TransportationType.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"

namespace {

using jnisupport::runNativeMethod;
using jnisupport::runVoidNativeMethod;

// How a setting's value crosses JNI: its JNI type (whose zero Java gets after
// a failure) and the conversions both ways. what names the value in the error
// a null enumeration constant raises.
template <typename Jni>
struct UnchangedSetting {
  using JniType = Jni;
  // Numbers pass through untouched in both directions. No range check is made, so any narrowing or
  // widening to the native setter's parameter type happens implicitly at the call in setSetting.
  static Jni toJava(JNIEnv*, Jni value) { return value; }
  // A Java primitive can never be null, so what is ignored here.
  static Jni toCpp(JNIEnv*, Jni value, const char*) { return value; }
};
using IntSetting = UnchangedSetting<jint>;
using LongSetting = UnchangedSetting<jlong>;
using DoubleSetting = UnchangedSetting<jdouble>;

// Booleans are normalised, so a getter always gives Java exactly JNI_TRUE or JNI_FALSE.
struct BooleanSetting {
  using JniType = jboolean;
  static jboolean toJava(JNIEnv*, bool value) { return value ? JNI_TRUE : JNI_FALSE; }
  // Any non-zero jboolean counts as true, so a raw value of 2 reaches the native setter as true
  // and is not rejected.
  static bool toCpp(JNIEnv*, jboolean value, const char*) { return value != JNI_FALSE; }
};

// The transportation type crosses as a Java object reference, converted both ways by the
// djinni_generated enum marshaller.
struct TransportationTypeSetting {
  using JniType = jobject;
  using Native = djinni_generated::NativeTransportationType;
  static jobject toJava(JNIEnv* env, razazozovu::TransportationType value) {
    // release() takes the reference out of the marshaller's wrapper, so it is returned to Java as
    // a raw jobject and not left to the wrapper's destructor.
    return Native::fromCpp(env, value).release();
  }
  static razazozovu::TransportationType toCpp(JNIEnv* env, jobject value, const char* what) {
    // what comes from the setter entry point as the setter name plus " value", for example
    // "setMotionActivity value", and is handed to the marshaller for its error message.
    return Native::toCpp(env, value, what);
  }
};

// Getter is the address of a static native function that takes no arguments. Its result is
// converted with Value::toJava inside the lambda, so a failed conversion takes the same failure
// path as a failing getter.
template <typename Value, typename Getter>
typename Value::JniType getSetting(JNIEnv* env, Getter getter) noexcept {
  using JniType = typename Value::JniType;
  // JniType{} is the value-initialised zero of the JNI type (0, 0.0, JNI_FALSE or nullptr), handed
  // to runNativeMethod as the fallback result. The function is noexcept, so any exception that
  // escaped runNativeMethod would terminate the process.
  return runNativeMethod<JniType>(env, JniType{}, [&]() { return Value::toJava(env, getter()); });
}

// Setter is the address of a static native function that takes the converted value. what is used
// only by conversions that can fail on null.
template <typename Value, typename Setter>
void setSetting(JNIEnv* env, Setter setter, typename Value::JniType value,
                const char* what) noexcept {
  // The value is converted inside the lambda. If toCpp throws, for example on a null enumeration
  // constant, the native setter is never called and this call changes nothing.
  runVoidNativeMethod(env, [&]() { setter(Value::toCpp(env, value, what)); });
}

}  // namespace

// Every setting: the Java class (and the native class of the same name in
// namespace razazozovu), the getter and the setter (the same names on both
// sides), and how the value crosses JNI.
#define RAZ_SETTINGS(X)                                                                            \
  X(TripDirectionSettings, isDebugMode, setDebugMode, BooleanSetting)                              \
  X(TripDirectionSettings, getCoordDistanceCoef, setCoordDistanceCoef, DoubleSetting)              \
  X(TripDirectionSettings, getSignificantlyBigCoef, setSignificantlyBigCoef, DoubleSetting)        \
  X(TripDirectionSettings, getMinSpeed, setMinSpeed, DoubleSetting)                                \
  X(TripDirectionSettings, getCorneringCoordDistanceCoef, setCorneringCoordDistanceCoef,           \
    DoubleSetting)                                                                                 \
  X(TripDirectionSettings, getCorneringSignificantlyBigCoef, setCorneringSignificantlyBigCoef,     \
    DoubleSetting)                                                                                 \
  X(TripDirectionSettings, getEdgePriorityPointsCount, setEdgePriorityPointsCount, IntSetting)     \
  X(TripDirectionSettings, getMaxRequestCount, setMaxRequestCount, IntSetting)                     \
  X(TripDirectionSettings, getStraightRoadMaxTurnScore, setStraightRoadMaxTurnScore,               \
    DoubleSetting)                                                                                 \
  X(TripDirectionSettings, getSignificantlyBigTurnsScore, setSignificantlyBigTurnsScore,           \
    DoubleSetting)                                                                                 \
  X(TripDirectionSettings, getSlightTurnFactor, setSlightTurnFactor, DoubleSetting)                \
  X(TripDirectionSettings, getCorneringPointCount, setCorneringPointCount, IntSetting)             \
  X(TripDirectionSettings, isBurstCleaning, setBurstCleaning, BooleanSetting)                      \
  X(TripDirectionSettings, getBurstMaxFixes, setBurstMaxFixes, IntSetting)                         \
  X(TripDirectionSettings, getBurstOffsetMetres, setBurstOffsetMetres, DoubleSetting)              \
  X(TripDirectionSettings, getNeighbourAgreementMetres, setNeighbourAgreementMetres,               \
    DoubleSetting)                                                                                 \
  X(TripDirectionSettings, getNeighbourAgreementFraction, setNeighbourAgreementFraction,           \
    DoubleSetting)                                                                                 \
  X(TripDirectionSettings, isSpeedCleaning, setSpeedCleaning, BooleanSetting)                      \
  X(TripDirectionSettings, getSpeedCleaningFactor, setSpeedCleaningFactor, DoubleSetting)          \
  X(TripDirectionSettings, getSpeedCleaningMinSpeed, setSpeedCleaningMinSpeed, DoubleSetting)      \
  X(TripDirectionSettings, isStopDriftCleaning, setStopDriftCleaning, BooleanSetting)              \
  X(TripDirectionSettings, getStopDriftMaxSpeed, setStopDriftMaxSpeed, DoubleSetting)              \
  X(TripDirectionSettings, getStopDriftMinFixes, setStopDriftMinFixes, IntSetting)                 \
  X(TripDirectionSettings, getStopDriftRadius, setStopDriftRadius, DoubleSetting)                  \
  X(ZudediZaradSettings, getPartialGPSPointsPercentage, setPartialGPSPointsPercentage, IntSetting) \
  X(ZudediZaradSettings, getGPSFixInterval, setGPSFixInterval, IntSetting)                         \
  X(ZudediZaradSettings, getSubwayDistanceThreshold, setSubwayDistanceThreshold, LongSetting)      \
  X(ZudediZaradSettings, getPlaneSpeedThreshold, setPlaneSpeedThreshold, LongSetting)              \
  X(ZudediZaradSettings, getPlaneHighSpeedPointsCount, setPlaneHighSpeedPointsCount, LongSetting)  \
  X(ZudediZaradSettings, getMotionActivity, setMotionActivity, TransportationTypeSetting)          \
  X(ZudediZaradSettings, getMinConfidenceThreshold, setMinConfidenceThreshold, DoubleSetting)

// The exported getter and setter of one setting.
#define RAZ_SETTING_ENTRY_POINTS(CLASS, GETTER, SETTER, VALUE)                             \
  JNIEXPORT VALUE::JniType JNICALL Java_com_razazozovu_postprocess_gen_##CLASS##_##GETTER( \
      JNIEnv* env, jclass) {                                                               \
    return getSetting<VALUE>(env, &razazozovu::CLASS::GETTER);                             \
  }                                                                                        \
  JNIEXPORT void JNICALL Java_com_razazozovu_postprocess_gen_##CLASS##_##SETTER(           \
      JNIEnv* env, jclass, VALUE::JniType value) {                                         \
    setSetting<VALUE>(env, &razazozovu::CLASS::SETTER, value, #SETTER " value");           \
  }

extern "C" {

// Each of the 31 table rows expands to one getter and one setter, 62 exported functions in all.
// For instance, the getMinSpeed row defines
// Java_com_razazozovu_postprocess_gen_TripDirectionSettings_getMinSpeed returning jdouble. extern
// "C" keeps the names unmangled so the JVM can look them up. Token pasting does no JNI escaping,
// so table method names must contain no underscore, which JNI expects in its _1 form.
RAZ_SETTINGS(RAZ_SETTING_ENTRY_POINTS)

// No proxy of either class is ever made: there is no handle to free.
JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_TripDirectionSettings_00024CppProxy_nativeDestroy(JNIEnv*,
                                                                                      jclass,
                                                                                      jlong) {}

// _00024 is JNI's escaped form of '$', so this binds the nested class
// ZudediZaradSettings$CppProxy. The unnamed jlong handle is ignored.
JNIEXPORT void JNICALL
Java_com_razazozovu_postprocess_gen_ZudediZaradSettings_00024CppProxy_nativeDestroy(JNIEnv*, jclass,
                                                                                    jlong) {}

}  // extern "C"

#undef RAZ_SETTING_ENTRY_POINTS
#undef RAZ_SETTINGS
