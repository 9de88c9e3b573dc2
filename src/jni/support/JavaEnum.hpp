// Conversion between Java enum constants and the ordinals that native
// enumerations use as their values.
#pragma once

#include <jni.h>

#include <cstdint>

#include "jni/JavaClasses.hpp"
#include "jni/support/LocalRef.hpp"

// The constant with this ordinal (a new local reference). An ordinal the Java
// enum does not have throws java.lang.ArrayIndexOutOfBoundsException.
LocalRef<jobject> enumConstant(JNIEnv* env, const JavaClasses::EnumClass& enumClass,
                               int32_t ordinal);

// The ordinal of constant. A null constant throws java.lang.Error naming what.
int32_t enumOrdinal(JNIEnv* env, const JavaClasses::EnumClass& enumClass, jobject constant,
                    const char* what);
