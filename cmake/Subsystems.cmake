# One static library per subsystem folder of src/, so a change rebuilds
# little. Sources are found by glob: a new file needs no edit here.
#
# The folders depend on each other both ways (the engine calls the
# application's callbacks, the application drives the engine), so everything
# is linked through one group that the linker rescans.

# Every layer but the launcher, which is the `game` program of its own.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
set(QUORVANE_SUBSYSTEMS ${QUORVANE_LAYERS})
list(REMOVE_ITEM QUORVANE_SUBSYSTEMS launcher)

# The precompiled header, built once and reused by every subsystem.
add_library(quorvane_pch STATIC cmake/pch.cpp)
target_compile_options(quorvane_pch PRIVATE ${QUORVANE_WARNINGS})
target_precompile_headers(quorvane_pch PRIVATE ${CMAKE_SOURCE_DIR}/src/pch.h)

set(_libs)
foreach(sub IN LISTS QUORVANE_SUBSYSTEMS)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${sub}/*.cpp)
  list(FILTER _src EXCLUDE REGEX "/src/app/Launch\\.cpp$")
  if(NOT _src)
    continue()
  endif()
  set(_lib quorvane_${sub})
  add_library(${_lib} STATIC ${_src})
  target_include_directories(${_lib} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${_lib} PRIVATE ${QUORVANE_WARNINGS})
  target_precompile_headers(${_lib} REUSE_FROM quorvane_pch)
  list(APPEND _libs ${_lib})
endforeach()

# Only the platform layer sees the system libraries' headers.
target_link_libraries(quorvane_platform PUBLIC
  SDL2::SDL2 OpenGL::OpenGL OpenGL::EGL PkgConfig::OPENAL
  PkgConfig::VORBISFILE PkgConfig::MPG123 PkgConfig::FFMPEG
  Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(quorvane_platform PRIVATE ${STB_INCLUDE_DIR})
target_link_libraries(quorvane_engine PUBLIC
  pugixml::pugixml PkgConfig::MINIZIP PkgConfig::ZLIB Threads::Threads)
target_include_directories(quorvane_engine PRIVATE ${STB_INCLUDE_DIR})
# The TrueType faces of the GUI fonts are opened with FreeType.
if(TARGET quorvane_xml)
  target_link_libraries(quorvane_xml PRIVATE PkgConfig::FREETYPE)
endif()

add_library(quorvane_all INTERFACE)
target_include_directories(quorvane_all INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(quorvane_all INTERFACE "$<LINK_GROUP:RESCAN,${_libs}>")
