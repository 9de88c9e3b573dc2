# raz_use_jni_headers(<target>): puts jni.h and jni_md.h on target's include path.
#
#  - Android: the NDK's sysroot already has them on the default include path.
#  - Cross builds (the arm64 preset): the host JDK's headers. On Linux jni.h and
#    jni_md.h are the same for every architecture, and find_package(JNI) would
#    search the target's root path, which holds no JDK. RAZ_HOST_JDK_INCLUDE_DIR
#    overrides the JDK found next to the host's javac.
#  - Native builds: find_package(JNI) in the JDK of the javac on the PATH
#    (unless JAVA_HOME says otherwise), headers only; nothing links libjvm or
#    libjawt. Without components FindJNI requires AWT and JVM, and a headless
#    JDK (openjdk-17-jdk-headless) has no AWT; naming JVM as the one optional
#    component leaves the headers as all that is required.

if(ANDROID)
  function(raz_use_jni_headers target)
  endfunction()
  return()
endif()

# The JDK that holds the host's javac (bin/javac, resolved through links).
find_program(RAZ_HOST_JAVAC javac NO_CMAKE_FIND_ROOT_PATH)
set(host_jdk "")
if(RAZ_HOST_JAVAC)
  file(REAL_PATH "${RAZ_HOST_JAVAC}" host_javac)
  get_filename_component(host_jdk "${host_javac}" DIRECTORY)
  get_filename_component(host_jdk "${host_jdk}" DIRECTORY)
endif()

if(CMAKE_CROSSCOMPILING)
  set(RAZ_HOST_JDK_INCLUDE_DIR "${host_jdk}/include" CACHE PATH
      "include directory of the host JDK (holds jni.h and linux/jni_md.h)")
  if(NOT EXISTS "${RAZ_HOST_JDK_INCLUDE_DIR}/jni.h"
     OR NOT EXISTS "${RAZ_HOST_JDK_INCLUDE_DIR}/linux/jni_md.h")
    message(FATAL_ERROR "jni.h not found: set RAZ_HOST_JDK_INCLUDE_DIR to a JDK's include directory")
  endif()
  set(RAZ_JNI_INCLUDE_DIRS "${RAZ_HOST_JDK_INCLUDE_DIR}" "${RAZ_HOST_JDK_INCLUDE_DIR}/linux")
else()
  if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND host_jdk)
    set(JAVA_HOME "${host_jdk}")
  endif()
  find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)
  set(RAZ_JNI_INCLUDE_DIRS "${JAVA_INCLUDE_PATH}" "${JAVA_INCLUDE_PATH2}")
endif()

function(raz_use_jni_headers target)
  target_include_directories(${target} SYSTEM PRIVATE ${RAZ_JNI_INCLUDE_DIRS})
endfunction()
