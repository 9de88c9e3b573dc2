# Compiler options shared by every target of the project.
#
# -ffp-contract=off keeps every floating-point expression evaluated in the
# order it is written: without it, arm64 compilers fuse multiply-adds and the
# library's exact figures drift in their last bits.

function(raz_apply_compiler_options target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wformat=2 -Wcast-qual
    -ffp-contract=off -fno-fast-math)
  if(RAZ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(RAZ_SANITIZE)
  # float-cast-overflow is not part of GCC's -fsanitize=undefined; ask for it.
  set(RAZ_SANITIZER_FLAGS
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${RAZ_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(RAZ_THREAD_SANITIZE)
  if(RAZ_SANITIZE OR RAZ_FUZZ)
    message(FATAL_ERROR "ThreadSanitizer does not combine with AddressSanitizer")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(RAZ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "RAZ_FUZZ needs clang (libFuzzer); use the fuzz preset")
  endif()
  # Coverage for libFuzzer everywhere; the fuzz targets link the fuzzer itself.
  # Any sanitizer report aborts the run.
  set(RAZ_FUZZ_FLAGS
    -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${RAZ_FUZZ_FLAGS})
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
