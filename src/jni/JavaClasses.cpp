/*
 * Looks up, once per load, every Java class, method id and field id the binding uses, and keeps
 * them in one process-wide JavaClasses record that get() hands out. load() first marks the record
 * not ready and deletes the global refs of an earlier load. It then runs lookUpAll through a
 * Lookup, which turns each failed JNI call into a C++ exception and records every global ref it
 * makes. Only a complete pass sets ready; a failure deletes the new refs, empties the record and
 * passes the exception to setPendingFromCurrentException. unload() clears ready and deletes the
 * refs, and get() throws while ready is false.
 */
#include "jni/JavaClasses.hpp"

#include <atomic>
#include <exception>

#include "jni/support/BindingFailure.hpp"
#include "jni/support/ExceptionTranslation.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalRef.hpp"

namespace {

// The process-wide lookups. Never destroyed: at process exit other threads of
// the VM may still be inside a native method.
struct LoadedClasses {
  // Stored with release and read with acquire, so a reader that sees true also sees the classes
  // written before the store.
  std::atomic<bool> ready{false};
  JavaClasses classes{};
  // Holds every global ref made by Lookup::keep, classes and enum constants alike, so unload and a
  // failed load can delete them all without walking the record.
  std::vector<jobject> globalRefs;  // everything to release on unload
};

LoadedClasses& loaded() {
  // Allocated on the first call and never deleted; initialising a function-local static is
  // thread-safe, so concurrent first calls share one instance.
  static LoadedClasses* instance = new LoadedClasses();
  return *instance;
}

// One lookup after another; the first that fails throws its Java exception
// (or, when the VM returned null without one, a java.lang.Error naming the call).
class Lookup {
 public:
  // Keeps a reference to the caller's list, which must outlive the Lookup; load passes the
  // process-wide one.
  Lookup(JNIEnv* env, std::vector<jobject>& globalRefs) : env_(env), globalRefs_(globalRefs) {}

  jclass findClass(const std::string& path) {
    LocalRef<jclass> local(env_, env_->FindClass(path.c_str()));
    // FindClass returns null on failure, and throwPending then throws the Java exception the VM
    // left, so none of the later lookups run.
    if (!local) JavaException::throwPending(env_, "FindClass");
    // Made global before it is returned, because a local reference is only valid during the
    // current native call.
    return static_cast<jclass>(keep(local.get()));
  }
  jmethodID method(jclass clazz, const char* name, const std::string& signature) {
    // Method and field ids need no global ref: they stay valid while their class is loaded, and
    // the global class ref in globalRefs keeps it loaded.
    jmethodID id = env_->GetMethodID(clazz, name, signature.c_str());
    if (id == nullptr) JavaException::throwPending(env_, "GetMethodID");
    return id;
  }
  jmethodID staticMethod(jclass clazz, const char* name, const std::string& signature) {
    jmethodID id = env_->GetStaticMethodID(clazz, name, signature.c_str());
    if (id == nullptr) JavaException::throwPending(env_, "GetStaticMethodID");
    return id;
  }
  jfieldID field(jclass clazz, const char* name, const std::string& signature) {
    jfieldID id = env_->GetFieldID(clazz, name, signature.c_str());
    if (id == nullptr) JavaException::throwPending(env_, "GetFieldID");
    return id;
  }
  // A field the binding can do without: null, with nothing pending, when the
  // lookup fails (the binding then takes a slower way to the same value).
  jfieldID optionalField(jclass clazz, const char* name, const std::string& signature) {
    jfieldID id = env_->GetFieldID(clazz, name, signature.c_str());
    // A failed GetFieldID leaves NoSuchFieldError pending; clearing it lets the JNI calls that
    // follow run, and the caller recognises the failure by the null id.
    if (id == nullptr) env_->ExceptionClear();
    return id;
  }
  // The constants of an enum class in ordinal order, from its values().
  std::vector<jobject> enumConstants(jclass clazz, const std::string& path) {
    // The signature is built from the enum's own path: for path pkg/Kind, values has the signature
    // ()[Lpkg/Kind;.
    jmethodID values = staticMethod(clazz, "values", "()[L" + path + ";");
    LocalRef<jobjectArray> array(
        env_, static_cast<jobjectArray>(env_->CallStaticObjectMethod(clazz, values)));
    // A static call reports failure only through a pending exception, so that is checked before
    // the array is used.
    JavaException::throwIfPending(env_);
    // A null array with nothing pending is still a failure, thrown as a java.lang.Error naming the
    // method.
    if (!array) throw BindingFailure("java/lang/Error", path + ".values() returned null");
    const jsize count = env_->GetArrayLength(array.get());
    std::vector<jobject> constants;
    constants.reserve(static_cast<size_t>(count));
    for (jsize i = 0; i < count; ++i) {
      LocalRef<jobject> constant(env_, env_->GetObjectArrayElement(array.get(), i));
      JavaException::throwIfPending(env_);
      // values() returns the constants in declaration order, which is ordinal order, so each
      // constant's vector index equals its ordinal.
      constants.push_back(keep(constant.get()));
    }
    return constants;
  }

 private:
  jobject keep(jobject local) {
    jobject global = env_->NewGlobalRef(local);
    // The ref is recorded only after NewGlobalRef succeeds, so the list never holds a null for
    // release to delete.
    if (global == nullptr) JavaException::throwPending(env_, "NewGlobalRef");
    globalRefs_.push_back(global);
    return global;
  }

  JNIEnv* env_;
  std::vector<jobject>& globalRefs_;
};

void releaseGlobalRefs(JNIEnv* env, std::vector<jobject>& globalRefs) {
  for (jobject ref : globalRefs) env->DeleteGlobalRef(ref);
  // Emptying the list after deleting keeps a second call from deleting the same refs twice.
  globalRefs.clear();
}

// Fills a fresh record field by field; the first failing lookup throws out of this function, so a
// partly filled record is never returned.
JavaClasses lookUpAll(Lookup& lookup, const std::string& package) {
  JavaClasses c{};
  const std::string pointType = package + "/PointType";
  const std::string transportationType = package + "/TransportationType";
  // Object signatures of the two enums, for package pkg Lpkg/PointType; and
  // Lpkg/TransportationType;, used in the constructor and field signatures below.
  const std::string pointTypeSig = "L" + pointType + ";";
  const std::string transportationTypeSig = "L" + transportationType + ";";

  c.arrayList.clazz = lookup.findClass("java/util/ArrayList");
  c.arrayList.constructor = lookup.method(c.arrayList.clazz, "<init>", "(I)V");
  c.arrayList.add = lookup.method(c.arrayList.clazz, "add", "(Ljava/lang/Object;)Z");
  c.arrayList.get = lookup.method(c.arrayList.clazz, "get", "(I)Ljava/lang/Object;");
  c.arrayList.size = lookup.method(c.arrayList.clazz, "size", "()I");
  c.arrayList.toArray = lookup.method(c.arrayList.clazz, "toArray", "()[Ljava/lang/Object;");

  c.boxedLong.clazz = lookup.findClass("java/lang/Long");
  c.boxedLong.valueOf = lookup.staticMethod(c.boxedLong.clazz, "valueOf", "(J)Ljava/lang/Long;");
  c.boxedLong.unbox = lookup.method(c.boxedLong.clazz, "longValue", "()J");
  c.boxedDouble.clazz = lookup.findClass("java/lang/Double");
  c.boxedDouble.valueOf =
      lookup.staticMethod(c.boxedDouble.clazz, "valueOf", "(D)Ljava/lang/Double;");
  c.boxedDouble.unbox = lookup.method(c.boxedDouble.clazz, "doubleValue", "()D");

  c.weakReference.clazz = lookup.findClass("java/lang/ref/WeakReference");
  c.weakReference.constructor =
      lookup.method(c.weakReference.clazz, "<init>", "(Ljava/lang/Object;)V");
  c.weakReference.get = lookup.method(c.weakReference.clazz, "get", "()Ljava/lang/Object;");

  const jclass enumBase = lookup.findClass("java/lang/Enum");
  // Optional: if java/lang/Enum's ordinal field cannot be found, the id is null, while each enum's
  // ordinal() method below is still required.
  const jfieldID enumOrdinalField = lookup.optionalField(enumBase, "ordinal", "I");
  c.pointType.clazz = lookup.findClass(pointType);
  // One field id from java/lang/Enum serves both enums, as a field id found on a class is valid
  // for instances of its subclasses.
  c.pointType.ordinalField = enumOrdinalField;
  c.pointType.ordinal = lookup.method(c.pointType.clazz, "ordinal", "()I");
  c.pointType.constants = lookup.enumConstants(c.pointType.clazz, pointType);
  c.transportationType.clazz = lookup.findClass(transportationType);
  c.transportationType.ordinalField = enumOrdinalField;
  c.transportationType.ordinal = lookup.method(c.transportationType.clazz, "ordinal", "()I");
  c.transportationType.constants =
      lookup.enumConstants(c.transportationType.clazz, transportationType);

  auto& latLng = c.latLng;
  latLng.clazz = lookup.findClass(package + "/LatLng");
  latLng.constructor = lookup.method(latLng.clazz, "<init>", "(DDD)V");
  latLng.lat = lookup.field(latLng.clazz, "mLat", "D");
  latLng.lng = lookup.field(latLng.clazz, "mLng", "D");
  latLng.speed = lookup.field(latLng.clazz, "mSpeed", "D");

  auto& point = c.roadEventPoint;
  point.clazz = lookup.findClass(package + "/RoadEventPoint");
  // The descriptor takes two doubles, a long, a double and a PointType, in that order, and must
  // match the Java constructor exactly or GetMethodID fails the whole load.
  point.constructor = lookup.method(point.clazz, "<init>", "(DDJD" + pointTypeSig + ")V");
  point.lat = lookup.field(point.clazz, "mLat", "D");
  point.lng = lookup.field(point.clazz, "mLng", "D");
  point.time = lookup.field(point.clazz, "mTime", "J");
  point.speed = lookup.field(point.clazz, "mSpeed", "D");
  point.mtype = lookup.field(point.clazz, "mMtype", pointTypeSig);

  auto& pointArrays = c.roadEventPointArrays;
  pointArrays.clazz = lookup.findClass(package + "/RoadEventPointArrays");
  pointArrays.copy = lookup.staticMethod(pointArrays.clazz, "copy", "(Ljava/util/ArrayList;II[J)Z");

  auto& latLngArrays = c.latLngArrays;
  latLngArrays.clazz = lookup.findClass(package + "/LatLngArrays");
  latLngArrays.requests =
      lookup.staticMethod(latLngArrays.clazz, "requests", "([D[I)Ljava/util/ArrayList;");

  auto& score = c.scoreRec;
  score.clazz = lookup.findClass(package + "/ScoreRec");
  score.constructor = lookup.method(score.clazz, "<init>", "(IIIIJDDJJDD)V");
  score.accelScore = lookup.field(score.clazz, "mAccelScore", "I");
  score.corneringScore = lookup.field(score.clazz, "mCorneringScore", "I");
  score.fuelScore = lookup.field(score.clazz, "mFuelScore", "I");
  score.totalScore = lookup.field(score.clazz, "mTotalScore", "I");
  score.confirmTripEndedTimestamp = lookup.field(score.clazz, "mConfirmTripEndedTimestamp", "J");
  score.endLat = lookup.field(score.clazz, "mEndLat", "D");
  score.endLongit = lookup.field(score.clazz, "mEndLongit", "D");
  score.endTime = lookup.field(score.clazz, "mEndTime", "J");
  score.startTime = lookup.field(score.clazz, "mStartTime", "J");
  score.startLat = lookup.field(score.clazz, "mStartLat", "D");
  score.startLongit = lookup.field(score.clazz, "mStartLongit", "D");

  auto& params = c.transportationParams;
  params.clazz = lookup.findClass(package + "/TransportationParams");
  params.constructor = lookup.method(params.clazz, "<init>", "(I" + transportationTypeSig + ")V");
  params.expectedGPSPointCount = lookup.field(params.clazz, "mExpectedGPSPointCount", "I");
  params.transportationType =
      lookup.field(params.clazz, "mTransportationType", transportationTypeSig);

  auto& result = c.transportationResult;
  result.clazz = lookup.findClass(package + "/TransportationResult");
  result.constructor = lookup.method(result.clazz, "<init>", "(" + transportationTypeSig + "D)V");
  result.type = lookup.field(result.clazz, "mType", transportationTypeSig);
  result.confidence = lookup.field(result.clazz, "mConfidence", "D");

  const auto proxyClass = [&](const char* outerClass) {
    JavaClasses::ProxyClass proxy{};
    // Each interface's proxy is its nested class Outer$CppProxy, whose constructor takes one long.
    proxy.clazz = lookup.findClass(package + "/" + outerClass + "$CppProxy");
    proxy.constructor = lookup.method(proxy.clazz, "<init>", "(J)V");
    // Not read by native code, but the proxy must keep its handle there.
    lookup.field(proxy.clazz, "nativeRef", "J");
    return proxy;
  };
  c.listImportantPointsProxy = proxyClass("ListImportantPointsInterface");
  c.transportationClassifierProxy = proxyClass("TransportationClassifierInterface");
  c.tripScoreProxy = proxyClass("TripScoreInterface");
  c.tripDirectionSettingsProxy = proxyClass("TripDirectionSettings");
  c.zudediZaradSettingsProxy = proxyClass("ZudediZaradSettings");
  return c;
}

}  // namespace

const JavaClasses& JavaClasses::get() {
  LoadedClasses& state = loaded();
  if (!state.ready.load(std::memory_order_acquire)) {
    // Thrown instead of returning an empty record, so every caller fails the same way while the
    // lookups are missing.
    throw BindingFailure::illegalState(
        "librozireviderir-adevavudiro is not usable: its Java classes were not all found when "
        "it loaded, or it was unloaded");
  }
  return state.classes;
}

void JavaClasses::load(JNIEnv* env, const std::string& packagePath) noexcept {
  LoadedClasses& state = loaded();
  // Marked not ready before anything is deleted, so get() stops handing out the record before its
  // refs go.
  state.ready.store(false, std::memory_order_release);
  // Deletes the refs of an earlier load, so loading twice does not leak them.
  releaseGlobalRefs(env, state.globalRefs);
  try {
    Lookup lookup(env, state.globalRefs);
    // The record is assigned only after lookUpAll has returned in full.
    state.classes = lookUpAll(lookup, packagePath);
    state.ready.store(true, std::memory_order_release);
  } catch (...) {
    // Deletes the refs kept before the failing lookup, because no record was returned to hold
    // them.
    releaseGlobalRefs(env, state.globalRefs);
    state.classes = JavaClasses{};
    // The caught exception is handed to setPendingFromCurrentException, since a noexcept function
    // must not let it escape.
    setPendingFromCurrentException(env);
  }
}

void JavaClasses::unload(JNIEnv* env) noexcept {
  LoadedClasses& state = loaded();
  // Same order as load: not ready first, then the refs are deleted; classes keeps its old ids,
  // which get() no longer returns.
  state.ready.store(false, std::memory_order_release);
  releaseGlobalRefs(env, state.globalRefs);
}
