# orvenda_library(<name> FOLDERS <folder>... [EXCLUDE <regex>] [USES <target>...] [HIDES <target>...] [OPTIMISED])
#
# The static library orvenda_<name> of every source below the folders. USES are the libraries that its headers show,
# HIDES those that only its sources need. An OPTIMISED library is optimised in every build, to keep all playable.
function(orvenda_library name)
  cmake_parse_arguments(ARG "OPTIMISED" "EXCLUDE" "FOLDERS;USES;HIDES" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  if(NOT sources)
    add_library(orvenda_${name} INTERFACE)
    target_link_libraries(orvenda_${name} INTERFACE ${ARG_USES})
    return()
  endif()
  add_library(orvenda_${name} STATIC ${sources})
  target_include_directories(orvenda_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(orvenda_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
  if(ARG_OPTIMISED)
    target_compile_options(orvenda_${name} PRIVATE -O2)
  endif()
endfunction()

# orvenda_tests(<folder> <library>...)
#
# The program <folder>-tests of the sources in tests/<folder>. It links only the layers named, so the linker refuses a
# layer that calls one below it.
function(orvenda_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}-tests ${sources})
  target_include_directories(${folder}-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder}-tests PRIVATE ${ARGN} GTest::gmock_main)
  gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS ${folder} TIMEOUT 900)
endfunction()
