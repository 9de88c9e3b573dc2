// Conversion between Java enum constants and the ordinals that native
// enumerations use as their values.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "jni/support/ClassLookup.hpp"
#include "jni/support/LocalRef.hpp"

namespace jnisupport {

// The cached lookups of one Java enum class.
struct EnumClass {
  jclass clazz = nullptr;
  jmethodID ordinal = nullptr;
  // java.lang.Enum's own ordinal field, which ordinal() (final) returns: read
  // directly, it spares a call into Java. Null on a VM whose Enum has no such
  // field; ordinal() is called then.
  jfieldID ordinalField = nullptr;
  std::vector<jobject> constants;  // global references, in ordinal order

  EnumClass() = default;
  // The enum class of the library's package with this simple name.
  EnumClass(ClassLookup& lookup, const std::string& name);
};

// The constant with this ordinal (a new local reference). An ordinal the Java
// enum does not have throws java.lang.ArrayIndexOutOfBoundsException.
LocalRef<jobject> enumConstant(JNIEnv* env, const EnumClass& enumClass, int32_t ordinal);

// The ordinal of constant. A null constant throws java.lang.Error naming what.
int32_t enumOrdinal(JNIEnv* env, const EnumClass& enumClass, jobject constant, const char* what);

}  // namespace jnisupport
