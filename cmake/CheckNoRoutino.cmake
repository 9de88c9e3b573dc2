# Fails when the library LIBRARY needs Routino: Routino is AGPL-3 and may be
# linked into the desktop tools and the simulation only.
#   cmake -DREADELF=readelf -DLIBRARY=path/to/lib.so -P CheckNoRoutino.cmake
execute_process(COMMAND "${READELF}" -d "${LIBRARY}"
  OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} -d ${LIBRARY} failed")
endif()
string(TOLOWER "${dynamic}" dynamic)
if(dynamic MATCHES "routino")
  message(FATAL_ERROR "${LIBRARY} depends on Routino:\n${dynamic}")
endif()
string(REGEX MATCHALL "\\[[^]]*\\]" needed "${dynamic}")
message(STATUS "${LIBRARY} needs: ${needed}")
