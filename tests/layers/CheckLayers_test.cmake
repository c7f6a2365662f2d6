# Runs the layer check (cmake/CheckLayers.cmake) on a small source tree made
# here and checks its verdict.
#   MODE=clean   every include points down or sideways: the check passes.
#   MODE=upward  the same tree with includes that reach up planted in it:
#                the check fails and names each of them, file and line,
#                and nothing else.
#   cmake -DMODE=clean|upward -DWORK=<scratch folder> -DCHECK=<CheckLayers.cmake> -P ...
foreach(_v MODE WORK CHECK)
  if(NOT ${_v})
    message(FATAL_ERROR "pass -D${_v}=...")
  endif()
endforeach()
set(_src "${WORK}/${MODE}/src")
file(REMOVE_RECURSE "${WORK}/${MODE}")

# Lines before the includes carry the characters a CMake list treats
# specially, so that a wrong line count would show.
file(WRITE "${_src}/pch.h" "#pragma once\n#include <vector>\n")
file(WRITE "${_src}/platform/File.h"
  "#pragma once\n#include <cstdio>\n#include \"platform/Clock.h\"\n")
file(WRITE "${_src}/platform/Clock.h" "#pragma once\nint a[2] = {1, 2};\n")
file(WRITE "${_src}/engine/vfs/Pack.cpp"
  "// A [bracket; a \\ and a ] in a comment\n#include \"engine/vfs/Pack.h\"\n#include \"platform/File.h\"\n")
file(WRITE "${_src}/engine/vfs/Pack.h" "#pragma once\n")
file(WRITE "${_src}/gui/Button.cpp"
  "#include \"gui/Button.h\"\n#include \"scene/Scene.h\"\n#include \"media/Movie.h\"\n"
  "#include \"pch.h\"\n#include \"vfs/Pack.h\"\n#include <SDL2/SDL.h>\n"
  "// see #include \"app/Launch.h\" for the start\n")
file(WRITE "${_src}/launcher/main.cpp" "#include \"app/Launch.h\"\n")

if(MODE STREQUAL "upward")
  file(APPEND "${_src}/engine/vfs/Pack.cpp" "#include \"engine/Log.h\"\n  #  include \"app/Launch.h\"\n")
  file(APPEND "${_src}/platform/Clock.h" "#include \"launcher/main.h\"\n")
  # media lies below scene.
  file(WRITE "${_src}/media/Movie.h" "#pragma once\n\n#include \"scene/Scene.h\"\n")
elseif(NOT MODE STREQUAL "clean")
  message(FATAL_ERROR "MODE is clean or upward")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${_src} -P ${CHECK}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_all "${_out}${_err}")

if(MODE STREQUAL "clean")
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "the check failed on a clean tree:\n${_all}")
  endif()
  return()
endif()

if(_rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes:\n${_all}")
endif()
set(_expected
  "${_src}/engine/vfs/Pack.cpp:5: #  include \"app/Launch.h\""
  "${_src}/platform/Clock.h:3: #include \"launcher/main.h\""
  "${_src}/media/Movie.h:3: #include \"scene/Scene.h\"")
foreach(_line IN LISTS _expected)
  string(FIND "${_all}" "${_line}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "the check did not report\n  ${_line}\nIt said:\n${_all}")
  endif()
endforeach()
string(REGEX MATCHALL "\n?[^\n]*:[0-9]+: #[^\n]*" _reported "${_all}")
list(LENGTH _reported _n)
if(NOT _n EQUAL 3)
  message(FATAL_ERROR "the check reported ${_n} includes, expected 3:\n${_all}")
endif()
