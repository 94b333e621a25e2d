# Each subsystem folder of src/ is one static library, zv_<name>, made of the
# .cpp files it holds; subsystems name the ones they use with zv_subsystem.
function(zv_subsystem name)
  cmake_parse_arguments(ARG "" "" "USES;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    # A subsystem not yet written still links.
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/zv_${name}_empty.cpp")
    file(WRITE "${sources}" "")
  endif()
  add_library(zv_${name} STATIC ${sources})
  target_include_directories(zv_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  foreach(use IN LISTS ARG_USES)
    target_link_libraries(zv_${name} PUBLIC zv_${use})
  endforeach()
  if(ARG_LIBS)
    target_link_libraries(zv_${name} PUBLIC ${ARG_LIBS})
  endif()
  # Circular uses between game subsystems are fine for static libraries.
  set_target_properties(zv_${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 4)
endfunction()

# A test executable per folder of tests/: test_<name> from its .cpp files.
function(zv_test_suite name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  foreach(use IN LISTS ARG_USES)
    target_link_libraries(test_${name} PRIVATE zv_${use})
  endforeach()
  target_link_libraries(test_${name} PRIVATE zv_test_support GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    ZOLTRIVA_GAME_DIR="${ZOLTRIVA_GAME_DIR}"
    ZOLTRIVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZOLTRIVA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
