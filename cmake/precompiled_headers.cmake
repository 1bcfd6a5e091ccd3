# Precompiled headers. Most of a build's time goes into parsing the same
# system headers again for every source file: GoogleTest and GoogleMock in each
# of the many one-file test programs, Qt Widgets in the window
# libraries and their suites. Each set is compiled once per build by a small
# target of its own and reused by every target of its kind, so the compiler
# still sees the same code with the same warnings; a precompiled header that
# no longer fits a target's options stops the build instead of being skipped
# (g++ -Winvalid-pch under -Werror, clang's own check).
#
# Only the Qt libraries and the test programs take part: the libraries without
# Qt parse little beyond the standard library, and the fuzz build instruments
# them with options of its own.

# Off by default for g++: g++ 12 loses, for code read from a precompiled header,
# that it lies in a system header, and so reports its own false -Warray-bounds
# findings inside std::string's inlined copies as errors of ours.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(velmora_pch_default ON)
else()
  set(velmora_pch_default OFF)
endif()
option(VELMORA_PRECOMPILED_HEADERS "Precompile the system headers the tests and Qt libraries share"
  ${velmora_pch_default})

set(VELMORA_PCH_STANDARD_HEADERS
  <algorithm> <cmath> <cstdint> <filesystem> <functional> <memory> <string> <string_view> <utility> <vector>)
set(VELMORA_PCH_QT_HEADERS
  <QAbstractItemModel> <QAbstractItemView> <QApplication> <QByteArray> <QComboBox> <QCoreApplication>
  <QDialog> <QEvent> <QFileDialog> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMessageBox>
  <QMouseEvent> <QObject> <QPainter> <QPlainTextEdit> <QPushButton> <QScrollBar> <QString>
  <QStringList> <QTableView> <QTimer> <QWidget>)
set(VELMORA_PCH_TEST_HEADERS <gmock/gmock.h> <gtest/gtest.h>)

# Whether <target> links <library>, directly or through the libraries it links.
function(velmora_links_library target library result)
  set(seen ${target})
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    set(links)
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      if(link STREQUAL library)
        set(${result} TRUE PARENT_SCOPE)
        return()
      endif()
      if(TARGET ${link} AND NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# Every target defined in <directory> and the directories below it.
function(velmora_targets_below directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    velmora_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# A target that only compiles <headers> for others to reuse. Its kind and links
# decide the options it is compiled with, which must be those of its users:
# position-independent code for libraries and Qt, position-independent
# executables for programs that link Qt, and Qt's module macros.
function(velmora_pch_donor donor kind)
  cmake_parse_arguments(ARG "" "" "LINK;HEADERS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/precompiled_headers/${donor}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header only.\n")
  if(kind STREQUAL "PROGRAM")
    add_executable(${donor} ${source})
  else()
    add_library(${donor} OBJECT ${source})
  endif()
  target_link_libraries(${donor} PRIVATE ${ARG_LINK})
  target_precompile_headers(${donor} PRIVATE ${ARG_HEADERS})
  velmora_warnings(${donor})
endfunction()

function(velmora_precompile_headers)
  if(NOT VELMORA_PRECOMPILED_HEADERS)
    return()
  endif()
  velmora_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(qt_libraries)
  set(qt_tests)
  set(plain_tests)
  set(tests_dir ${CMAKE_SOURCE_DIR}/tests)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(directory ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX tests_dir ${directory} NORMALIZE in_tests)
    velmora_links_library(${target} Qt6::Widgets links_qt)
    if(type STREQUAL "STATIC_LIBRARY" AND links_qt)
      list(APPEND qt_libraries ${target})
    elseif(type STREQUAL "EXECUTABLE" AND in_tests)
      if(links_qt)
        list(APPEND qt_tests ${target})
      else()
        list(APPEND plain_tests ${target})
      endif()
    endif()
  endforeach()

  if(qt_libraries)
    velmora_pch_donor(velmora_pch_qt_library LIBRARY LINK Qt6::Widgets
      HEADERS ${VELMORA_PCH_STANDARD_HEADERS} ${VELMORA_PCH_QT_HEADERS})
    set_target_properties(${qt_libraries} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM velmora_pch_qt_library)
  endif()
  if(qt_tests)
    # Without Qt Test: its macros name each suite's own build folder.
    velmora_pch_donor(velmora_pch_qt_test PROGRAM LINK Qt6::Widgets GTest::gmock GTest::gtest_main
      HEADERS ${VELMORA_PCH_STANDARD_HEADERS} ${VELMORA_PCH_TEST_HEADERS} ${VELMORA_PCH_QT_HEADERS})
    set_target_properties(${qt_tests} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM velmora_pch_qt_test)
  endif()
  if(plain_tests)
    velmora_pch_donor(velmora_pch_test PROGRAM LINK GTest::gmock GTest::gtest_main
      HEADERS ${VELMORA_PCH_STANDARD_HEADERS} ${VELMORA_PCH_TEST_HEADERS})
    set_target_properties(${plain_tests} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM velmora_pch_test)
  endif()
endfunction()
