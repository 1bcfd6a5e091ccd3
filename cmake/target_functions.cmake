# Every sanitizer report ends the program with a failure, so a test that
# provokes one fails instead of printing and passing.
set(VELMORA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(VELMORA_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELMORA_SANITIZE needs clang: configure with CXX=clang++")
  endif()
  # All of our code, the tests and their support included; Qt and the other
  # system libraries stay as installed.
  add_compile_options(${VELMORA_SANITIZER_FLAGS})
  add_link_options(${VELMORA_SANITIZER_FLAGS})
  # fontconfig, which Qt uses, keeps caches for the life of the process that
  # the leak checker reports at exit; the suppressions name only that library.
  set(VELMORA_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/leak_suppressions.txt:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1")
endif()

# Our own code is warning-free with -Wall -Wextra; VELMORA_WERROR makes a
# warning stop the build.
function(velmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 at -O3 reports overlapping copies inside std::string's inlined
    # assignment of a literal, copies that cannot overlap (a known fault of
    # that release); the warning says nothing about our code there.
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VELMORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A static library of our own from every source file of the calling folder.
function(velmora_library target)
  cmake_parse_arguments(ARG "" "" "LINK;DEFINES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
  target_compile_definitions(${target} PUBLIC ${ARG_DEFINES})
  velmora_warnings(${target})
endfunction()

# The offscreen platform with a screen of tests/support/screens.
function(velmora_offscreen_screen result name)
  set(${result} "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/screens/${name}.json"
      PARENT_SCOPE)
endfunction()
velmora_offscreen_screen(VELMORA_TEST_SCREEN desktop)

# One test program per test source file of the calling folder, so a suite
# builds and runs on its own: velmora_tests(LINK libs... [DEFINES defs...]
# [PREFIX name] [EXCLUDE regex] [PROPERTIES name value...]); EXCLUDE leaves
# out the suites whose file name matches; PROPERTIES are set on each program.
function(velmora_tests)
  cmake_parse_arguments(ARG "" "PREFIX;EXCLUDE" "LINK;DEFINES;ENVIRONMENT;PROPERTIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(ARG_PREFIX)
    set(folder ${ARG_PREFIX})
  endif()
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    if(ARG_EXCLUDE AND name MATCHES "${ARG_EXCLUDE}")
      continue()
    endif()
    set(target ${folder}_${name})
    add_executable(${target} ${source})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests ${ARG_PROPERTIES})
    target_link_libraries(${target} PRIVATE ${ARG_LINK} velmora_test_support GTest::gmock GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
      VELMORA_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
      VELMORA_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
      ${ARG_DEFINES})
    velmora_warnings(${target})
    add_test(NAME ${target} COMMAND ${target})
    # Windows are shown on one desktop screen of 1920 by 1080, where each
    # window has its designed size (tests/support/screens).
    set_tests_properties(${target} PROPERTIES TIMEOUT 600 ENVIRONMENT
      "${VELMORA_TEST_SCREEN};${VELMORA_SANITIZER_ENVIRONMENT};${ARG_ENVIRONMENT}")
  endforeach()
endfunction()
