# Warnings are errors in our own code.
function(velmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A static library of our own from every source file of the calling folder.
function(velmora_library target)
  cmake_parse_arguments(ARG "" "" "LINK;DEFINES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose code has not been written yet.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINK})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
  target_compile_definitions(${target} PUBLIC ${ARG_DEFINES})
  velmora_warnings(${target})
endfunction()

# One test program per test source file of the calling folder, so a suite
# builds and runs on its own: velmora_tests(LINK libs... [DEFINES defs...]
# [PREFIX name] [EXCLUDE regex]); EXCLUDE leaves out the suites whose file
# name matches.
function(velmora_tests)
  cmake_parse_arguments(ARG "" "PREFIX;EXCLUDE" "LINK;DEFINES;ENVIRONMENT" ${ARGN})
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
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_LINK} velmora_test_support GTest::gmock GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
      VELMORA_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
      VELMORA_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
      ${ARG_DEFINES})
    velmora_warnings(${target})
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT 600 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}")
  endforeach()
endfunction()
