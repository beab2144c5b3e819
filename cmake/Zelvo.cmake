# Shared helpers for the per-folder CMakeLists files.

# zelvo_library(<target> DEPS <targets...>)
# Builds every .cpp/.h in the current folder (and its sub-folders) into one static library.
function(zelvo_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# zelvo_test(<target> [QT] LIBS <targets...>)
# One GoogleTest executable from every .cpp in the current folder. QT gives it a
# QApplication (offscreen) before the tests run. Each test case becomes a CTest test.
function(zelvo_test target)
  cmake_parse_arguments(ARG "QT" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  if(ARG_QT)
    target_link_libraries(${target} PRIVATE zelvo_qt_test_main)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  # The sample collections' folder is compiled in as a default (the environment
  # may override it), so a test binary also runs by hand outside CTest.
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common/test_environment.cpp)
  target_compile_definitions(${target} PRIVATE ZELVO_SAMPLE_HOME_DIR="${CMAKE_BINARY_DIR}")
  # A skipped test (GTEST_SKIP: no sample collections, no German locale) shows
  # as skipped in the summary, not as passed.
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300
               SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()

# zelvo_bench(<target> LIBS <targets...>): one Google Benchmark executable from the
# .cpp files of the current folder, plus a quick smoke run under CTest.
function(zelvo_bench target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests
                                               ${CMAKE_SOURCE_DIR}/bench)
  # The sample collections of the build folder, for the benchmarks that read them.
  target_compile_definitions(${target} PRIVATE ZELVO_SAMPLE_BUILD_HOME="${CMAKE_BINARY_DIR}")
  if(TARGET sampledata)
    add_dependencies(${target} sampledata)
  endif()
  add_test(NAME ${target}.smoke COMMAND ${target} --benchmark_min_time=0.001)
  # The smoke only shows that every benchmark runs; under AddressSanitizer on a
  # busy machine (the suite at twice the cores beside other builds) the largest
  # collections' set-up alone took longer than ten minutes, so the limit is wide.
  set_tests_properties(${target}.smoke PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELVO_SAMPLE_HOME=${CMAKE_BINARY_DIR}" TIMEOUT 1800)
endfunction()
