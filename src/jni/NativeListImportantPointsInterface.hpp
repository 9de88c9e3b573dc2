// ListImportantPointsInterface between native facades and their Java proxies.
#pragma once

#include <jni.h>

#include <memory>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"
#include "jni/support/ProxyRegistry.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"

namespace djinni_generated {

class NativeListImportantPointsInterface {
 public:
  using CppType = std::shared_ptr<razazozovu::ListImportantPointsInterface>;

  static LocalRef<jobject> fromCpp(JNIEnv* env, const JavaClasses& java, CppType object) {
    return ProxyRegistry::instance().toJava(env, java, ProxyKind::LIST_IMPORTANT_POINTS,
                                            java.listImportantPointsProxy, std::move(object));
  }
  // The facade behind a proxy's nativeRef; throws IllegalStateException for a
  // closed or invalid one.
  static CppType toCpp(jlong nativeRef) {
    return ProxyRegistry::instance().object<razazozovu::ListImportantPointsInterface>(
        ProxyKind::LIST_IMPORTANT_POINTS, nativeRef);
  }
};

}  // namespace djinni_generated
