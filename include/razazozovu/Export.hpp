// Symbol visibility of the library's native interface.
//
// The shared library is built with hidden visibility; RAZAZOZOVU_EXPORT marks
// the types and functions that other native code in the application's process
// may call. JNI entry points are exported on their own (see src/jni).
#pragma once

#if defined(_WIN32)
#define RAZAZOZOVU_EXPORT
#else
#define RAZAZOZOVU_EXPORT __attribute__((visibility("default")))
#endif
