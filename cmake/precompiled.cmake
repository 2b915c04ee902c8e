# Parsing the standard library is most of the time that a source takes to compile, so it is done once. clang-tidy reads
# the sources without this, which keeps their includes complete.
set(standard_headers <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <mutex> <optional> <set>
  <source_location> <span> <stdexcept> <string> <string_view> <variant> <vector>)
set(test_headers ${standard_headers} <gmock/gmock.h>)

# orvenda_precompile(<target> standard|test)
function(orvenda_precompile target kind)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  if(NOT TARGET precompiled_${kind})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(precompiled_${kind} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(precompiled_${kind} PRIVATE ${${kind}_headers})
    if(kind STREQUAL "test")
      target_link_libraries(precompiled_test PRIVATE GTest::gmock)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
endfunction()
