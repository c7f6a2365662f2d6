# The layer check: every `#include "x/..."` in a file under src/<layer>/ must
# name its own layer or one below it (see cmake/Layers.cmake). Subfolders
# count as their top folder. Prints every offending file, line and include,
# and fails when there is one.
#
#   cmake -DSRC=<src folder> -P cmake/CheckLayers.cmake
if(NOT SRC)
  message(FATAL_ERROR "CheckLayers: pass -DSRC=<src folder>")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "CheckLayers: ${SRC} is not a folder")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

file(GLOB_RECURSE _files RELATIVE "${SRC}"
  "${SRC}/*.h" "${SRC}/*.hpp" "${SRC}/*.inl" "${SRC}/*.cpp" "${SRC}/*.cc")
list(SORT _files)
set(_bad 0)
set(_checked 0)
foreach(_file IN LISTS _files)
  # Files directly in src/ (the precompiled header) belong to no layer.
  if(NOT _file MATCHES "^([^/]+)/")
    continue()
  endif()
  list(FIND QUORVANE_LAYERS "${CMAKE_MATCH_1}" _own)
  if(_own EQUAL -1)
    message(WARNING "CheckLayers: ${_file} lies in no known layer")
    continue()
  endif()
  math(EXPR _checked "${_checked} + 1")
  # Split into lines by hand so that the numbers stay true: the characters
  # a CMake list treats specially (`;`, `\`, brackets) never matter to an
  # include line, so they become blanks first.
  file(READ "${SRC}/${_file}" _text)
  if(NOT _text MATCHES "#[ \t]*include")
    continue()
  endif()
  string(REGEX REPLACE "[][;\\]" " " _text "${_text}")
  string(REPLACE "\n" ";" _lines "${_text}")
  set(_n 0)
  foreach(_line IN LISTS _lines)
    math(EXPR _n "${_n} + 1")
    if(NOT _line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/[^\"]*\"")
      continue()
    endif()
    list(FIND QUORVANE_LAYERS "${CMAKE_MATCH_1}" _to)
    if(_to GREATER _own)
      string(STRIP "${_line}" _line)
      message("${SRC}/${_file}:${_n}: ${_line}")
      math(EXPR _bad "${_bad} + 1")
    endif()
  endforeach()
endforeach()

if(_bad GREATER 0)
  message(FATAL_ERROR "CheckLayers: ${_bad} include(s) reach a higher layer")
endif()
message(STATUS "CheckLayers: ${_checked} files, no upward include")
