/*
 * Gathers the load function of each marshalled type's CachedClass into one constant array and
 * passes that array, with its length, to jnisupport::LoadedClasses when the library loads.
 * Unloading goes to the same helper with the environment alone. The array lists the support
 * classes first (ArrayList, the boxed Long and Double, WeakReference), then the two enums, then
 * the records, then the interface types.
 */
#include "jni/BindingClasses.hpp"

#include <iterator>

#include "jni/NativeLatLng.hpp"
#include "jni/NativeListImportantPointsInterface.hpp"
#include "jni/NativePointType.hpp"
#include "jni/NativeRequests.hpp"
#include "jni/NativeRoadEventPoint.hpp"
#include "jni/NativeScoreRec.hpp"
#include "jni/NativeTransportationClassifierInterface.hpp"
#include "jni/NativeTransportationParams.hpp"
#include "jni/NativeTransportationResult.hpp"
#include "jni/NativeTransportationType.hpp"
#include "jni/NativeTripDirectionSettings.hpp"
#include "jni/NativeTripScoreInterface.hpp"
#include "jni/NativeZudediZaradSettings.hpp"
#include "jni/support/BoxedDouble.hpp"
#include "jni/support/BoxedLong.hpp"
#include "jni/support/CachedClass.hpp"
#include "jni/support/JavaList.hpp"
#include "jni/support/LoadedClasses.hpp"
#include "jni/support/ProxyRegistry.hpp"

namespace djinni_generated {

namespace {

using jnisupport::CachedClass;

// Every class info the conversions and proxies read. A new marshalled type
// adds its JavaInfo here.
constexpr jnisupport::ClassLoader kClassLoaders[] = {
    &CachedClass<jnisupport::ArrayListClass>::load,
    &CachedClass<jnisupport::BoxedLong::JavaInfo>::load,
    &CachedClass<jnisupport::BoxedDouble::JavaInfo>::load,
    &CachedClass<jnisupport::WeakReferenceClass>::load,
    &CachedClass<NativePointType::JavaInfo>::load,
    &CachedClass<NativeTransportationType::JavaInfo>::load,
    &CachedClass<NativeLatLng::JavaInfo>::load,
    &CachedClass<NativeRoadEventPoint::JavaInfo>::load,
    &CachedClass<NativeRequests::JavaInfo>::load,
    &CachedClass<NativeScoreRec::JavaInfo>::load,
    &CachedClass<NativeTransportationParams::JavaInfo>::load,
    &CachedClass<NativeTransportationResult::JavaInfo>::load,
    &CachedClass<NativeListImportantPointsInterface::JavaInfo>::load,
    &CachedClass<NativeTransportationClassifierInterface::JavaInfo>::load,
    &CachedClass<NativeTripScoreInterface::JavaInfo>::load,
    &CachedClass<NativeTripDirectionSettings::JavaInfo>::load,
    &CachedClass<NativeZudediZaradSettings::JavaInfo>::load,
};

}  // namespace

// Being noexcept, any C++ exception that escaped LoadedClasses::load here would end the process
// instead of reaching the caller.
void loadBindingClasses(JNIEnv* env, const std::string& packagePath) noexcept {
  // std::size takes the length from the array at compile time, so a loader added to kClassLoaders
  // needs no change here.
  jnisupport::LoadedClasses::load(env, packagePath, kClassLoaders, std::size(kClassLoaders));
}

// Needs neither the package path nor the loader list, so it can be called with the environment
// alone.
void unloadBindingClasses(JNIEnv* env) noexcept { jnisupport::LoadedClasses::unload(env); }

}  // namespace djinni_generated
