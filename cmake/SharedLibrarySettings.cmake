# raz_shared_library_settings(<target>...): the settings of code that ends up
# in a shared object (the shipped library, the test-only JNI library, the
# Python module): position independent, and nothing exported unless marked
# (RAZAZOZOVU_EXPORT, JNIEXPORT), inline functions included.
function(raz_shared_library_settings)
  set_target_properties(${ARGN} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
