# Helpers that every folder's CMakeLists.txt uses, so that adding a source,
# test, benchmark or fuzz target never means editing a shared list.

set(HOMELEX_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter)
# GCC 12 at -O3 reports overlapping copies inside <string> that cannot
# happen (its own known false positive); the warning would fail a Release
# build of sound code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND HOMELEX_WARNINGS -Wno-restrict)
  # With AddressSanitizer's instrumentation GCC 12 reports "maybe
  # uninitialized" members inside <regex> and <functional> that are always
  # set (the instrumented code hides the initialisation from the analysis).
  # The plain build keeps the warning; the sanitized run finds real
  # uninitialised reads anyway.
  if(HOMELEX_SANITIZE)
    list(APPEND HOMELEX_WARNINGS -Wno-maybe-uninitialized)
  endif()
endif()

# The layers, lowest first. A folder may include its own layer and the ones
# below it; amorta stands beside the main program on the platform alone.
set(HOMELEX_LAYERS platform model document interview view shell)

function(_homelex_allowed_includes folder out)
  if(folder STREQUAL "amorta")
    set(${out} platform amorta PARENT_SCOPE)
    return()
  endif()
  if(folder STREQUAL "tools" OR folder STREQUAL "samples")
    set(${out} platform model document interview tools PARENT_SCOPE)
    return()
  endif()
  if(folder STREQUAL "resources")
    set(${out} platform resources PARENT_SCOPE)
    return()
  endif()
  set(allowed "")
  foreach(layer IN LISTS HOMELEX_LAYERS)
    list(APPEND allowed ${layer})
    if(layer STREQUAL folder)
      break()
    endif()
  endforeach()
  list(APPEND allowed resources)
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()

# Test tooling lives in folders named "testing" (interview/testing,
# platform/paint/testing), as targets named ..._testing: the tests, the
# benchmarks and the build-time tools use them, the program never. Whether
# the file or folder at `path` may use them.
function(_homelex_may_use_testing path out)
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE full)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${full})
  if(rel MATCHES "^(tests|bench|tools)(/|$)" OR rel MATCHES "(^|/)testing(/|$)")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Fails the configuration when a product target links a testing target.
function(_homelex_check_testing_deps target deps)
  _homelex_may_use_testing(${CMAKE_CURRENT_SOURCE_DIR} may)
  if(may)
    return()
  endif()
  foreach(dep IN LISTS deps)
    if(dep MATCHES "_testing$")
      message(FATAL_ERROR "${target} (${CMAKE_CURRENT_SOURCE_DIR}) must not link the test tooling ${dep}")
    endif()
  endforeach()
endfunction()

# Fails the configuration when a file of this folder includes a header of a
# folder above it, or when a file of the program includes test tooling.
function(_homelex_check_layering files)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  _homelex_allowed_includes(${folder} allowed)
  foreach(f IN LISTS files)
    if(f STREQUAL "")
      continue()
    endif()
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    _homelex_may_use_testing(${f} may_use_testing)
    foreach(line IN LISTS lines)
      if(NOT may_use_testing AND line MATCHES "\"[a-z]+/([^\"]*/)?testing/")
        message(FATAL_ERROR "${f}: the program must not include test tooling (${line})")
      endif()
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" target_folder "${line}")
      if(target_folder MATCHES "^(platform|model|document|interview|view|shell|amorta|tools|resources)$")
        list(FIND allowed ${target_folder} found)
        if(found EQUAL -1)
          message(FATAL_ERROR "${f}: '${folder}' must not include '${target_folder}' (${line})")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# The toolkit's meta-object compiler runs only for a target whose own files
# declare a meta-object class: the scan of every target's sources, and a
# compile of its generated file, would otherwise cost two build steps per
# target for nothing.
function(_homelex_automoc_where_needed target files)
  foreach(f IN LISTS files)
    if(f STREQUAL "")
      continue()
    endif()
    file(STRINGS "${f}" declared REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)([ \t]|$)")
    if(declared)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
      return()
    endif()
  endforeach()
endfunction()

# homelex_add_subdirectories(dir): adds every child folder of dir that has a
# CMakeLists.txt.
function(homelex_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# The targets of a folder and of every folder below it.
function(_homelex_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    _homelex_targets_below(${child} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# homelex_add_programs_target(<name> EXCLUDE <folders>...): a target that
# builds every target the default build would build in the folders added so
# far, except those below the excluded top-level folders. A folder's new
# program, picture or help file joins it without a list to edit.
function(homelex_add_programs_target name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  add_custom_target(${name})
  get_property(folders DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${folder})
    string(REGEX MATCH "^[^/]+" top "${rel}")
    if(top IN_LIST ARG_EXCLUDE)
      continue()
    endif()
    _homelex_targets_below(${folder} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
      if(type STREQUAL "INTERFACE_LIBRARY" OR excluded)
        continue()
      endif()
      add_dependencies(${name} ${target})
    endforeach()
  endforeach()
endfunction()

# homelex_add_library(NAME <target> [DEPS <targets>...])
# The sources are every .cpp/.h of the folder except main.cpp.
function(homelex_add_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  _homelex_check_layering("${sources};${headers}")
  _homelex_check_testing_deps(${ARG_NAME} "${ARG_DEPS}")
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources} ${headers})
    target_compile_options(${ARG_NAME} PRIVATE ${HOMELEX_WARNINGS})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
    _homelex_automoc_where_needed(${ARG_NAME} "${sources};${headers}")
  else()
    add_library(${ARG_NAME} INTERFACE ${headers})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# homelex_add_executable(NAME <target> SOURCES <files> [DEPS <targets>...])
function(homelex_add_executable)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  _homelex_check_layering("${ARG_SOURCES}")
  _homelex_check_testing_deps(${ARG_NAME} "${ARG_DEPS}")
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_compile_options(${ARG_NAME} PRIVATE ${HOMELEX_WARNINGS})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS})
  _homelex_automoc_where_needed(${ARG_NAME} "${ARG_SOURCES}")
endfunction()

# The environment every test runs in: no display, no user settings, the
# program folder of the build.
set(HOMELEX_TEST_DEFINITIONS
  "HOMELEX_TEST_PROGRAM_DIR=\"${HOMELEX_PROGRAM_DIR}\""
  "HOMELEX_TEST_SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\""
  "HOMELEX_TEST_BINARY_DIR=\"${CMAKE_BINARY_DIR}\"")
set(HOMELEX_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "HOMELEX_PROGRAM_DIR=${HOMELEX_PROGRAM_DIR}"
  "HOMELEX_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "HOMELEX_BINARY_DIR=${CMAKE_BINARY_DIR}")

# The environment source that every test program carries, compiled once.
# An object library, so that its start-up code is linked into each program
# although nothing calls it.
function(_homelex_test_environment_target out)
  if(NOT TARGET homelex_test_environment)
    add_library(homelex_test_environment OBJECT ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
    target_compile_options(homelex_test_environment PRIVATE ${HOMELEX_WARNINGS})
    target_compile_definitions(homelex_test_environment PRIVATE ${HOMELEX_TEST_DEFINITIONS})
  endif()
  set(${out} homelex_test_environment PARENT_SCOPE)
endfunction()

# A folder's support sources (SOURCES), compiled once for all its test
# programs, and once for every folder that names the same sources with the
# same libraries. An object library, so that the programs get every object
# as they would get the sources themselves (start-up code and test cases
# in a support source are kept).
function(_homelex_test_support_target prefix sources libs out)
  set(key_sources "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source NORMALIZE)
    list(APPEND key_sources ${source})
  endforeach()
  set(key_libs ${libs})
  list(SORT key_sources)
  list(SORT key_libs)
  string(SHA1 key "${key_sources}|${key_libs}")
  get_property(support GLOBAL PROPERTY HOMELEX_TEST_SUPPORT_${key})
  if(NOT support)
    set(support test_support_${prefix})
    add_library(${support} OBJECT ${sources})
    _homelex_automoc_where_needed(${support} "${sources}")
    target_compile_options(${support} PRIVATE ${HOMELEX_WARNINGS})
    target_compile_definitions(${support} PRIVATE ${HOMELEX_TEST_DEFINITIONS})
    target_link_libraries(${support} PUBLIC ${libs} GTest::gtest GTest::gmock)
    set_property(GLOBAL PROPERTY HOMELEX_TEST_SUPPORT_${key} ${support})
  endif()
  set(${out} ${support} PARENT_SCOPE)
endfunction()

# homelex_add_tests([LIBS <targets>...] [SOURCES <files>...]): one GoogleTest
# program per *_test.cpp of the folder, its tests registered with CTest.
# SOURCES are support files that every program of the folder uses.
function(homelex_add_tests)
  if(HOMELEX_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  _homelex_test_environment_target(environment)
  set(support "")
  if(ARG_SOURCES AND tests)
    _homelex_test_support_target(${prefix} "${ARG_SOURCES}" "${ARG_LIBS}" support)
  endif()
  foreach(test IN LISTS tests)
    get_filename_component(base ${test} NAME_WE)
    set(target test_${prefix}_${base})
    add_executable(${target} ${test})
    _homelex_automoc_where_needed(${target} "${test}")
    target_compile_options(${target} PRIVATE ${HOMELEX_WARNINGS})
    target_compile_definitions(${target} PRIVATE ${HOMELEX_TEST_DEFINITIONS})
    target_link_libraries(${target} PRIVATE ${support} ${environment} ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      # Table cases are named by their row number: their values print as
      # raw bytes that change from run to run.
      NO_PRETTY_VALUES
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()

# homelex_add_benchmarks([LIBS <targets>...]): one Google Benchmark program
# per *_bench.cpp of the folder.
function(homelex_add_benchmarks)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_bench.cpp)
  foreach(bench IN LISTS benches)
    get_filename_component(base ${bench} NAME_WE)
    add_executable(bench_${base} ${bench})
    _homelex_automoc_where_needed(bench_${base} "${bench}")
    target_compile_options(bench_${base} PRIVATE ${HOMELEX_WARNINGS})
    target_link_libraries(bench_${base} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
    set_target_properties(bench_${base} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  endforeach()
endfunction()

# homelex_add_fuzz_target(NAME <name> SOURCE <file> LIBS <targets>... CORPUS <dir>)
# In the normal build the target replays its seed corpus (and a fixed set of
# mutations of it) as a test; with HOMELEX_FUZZ it is a libFuzzer program
# that a test runs for a short time over the same seeds.
if(NOT CMAKE_SCRIPT_MODE_FILE AND NOT TARGET fuzzers)
  add_custom_target(fuzzers)
endif()
function(homelex_add_fuzz_target)
  cmake_parse_arguments(ARG "" "NAME;SOURCE;CORPUS" "LIBS;DEPENDS" ${ARGN})
  set(target fuzz_${ARG_NAME})
  if(HOMELEX_FUZZ)
    add_executable(${target} ${ARG_SOURCE})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  elseif(HOMELEX_BUILD_TESTS)
    # The replaying main is the same for every target: compiled once.
    if(NOT TARGET homelex_fuzz_replay_main)
      add_library(homelex_fuzz_replay_main OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
      target_compile_options(homelex_fuzz_replay_main PRIVATE ${HOMELEX_WARNINGS})
    endif()
    add_executable(${target} ${ARG_SOURCE})
    target_link_libraries(${target} PRIVATE homelex_fuzz_replay_main)
  else()
    return()
  endif()
  target_compile_options(${target} PRIVATE ${HOMELEX_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  _homelex_automoc_where_needed(${target} "${ARG_SOURCE}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
  add_dependencies(fuzzers ${target})
  if(HOMELEX_FUZZ)
    set(seconds $ENV{HOMELEX_FUZZ_SECONDS})
    if(NOT seconds)
      set(seconds 20)
    endif()
    add_test(NAME fuzz.${ARG_NAME}
      COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-fuzzer.sh $<TARGET_FILE:${target}> ${ARG_CORPUS} ${seconds})
  else()
    add_test(NAME fuzz_replay.${ARG_NAME} COMMAND ${target} ${ARG_CORPUS})
  endif()
  if(HOMELEX_FUZZ)
    set(test_name fuzz.${ARG_NAME})
  else()
    set(test_name fuzz_replay.${ARG_NAME})
  endif()
  set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${HOMELEX_TEST_ENVIRONMENT}" TIMEOUT 600)
endfunction()
