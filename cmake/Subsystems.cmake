# One static library per subsystem folder of src/, in layer order. Each one
# links PRIVATE to the libraries of the layers below it, never above: where
# a lower layer has to reach a higher one it asks a service that its owner
# above binds for its lifetime (docs/architecture.md). Sources are
# found by glob: a new file needs no edit here.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# The precompiled header, built once and reused by every subsystem.
add_library(quorvane_pch STATIC cmake/pch.cpp)
target_compile_options(quorvane_pch PRIVATE ${QUORVANE_WARNINGS})
target_precompile_headers(quorvane_pch PRIVATE ${CMAKE_SOURCE_DIR}/src/pch.h)

set(_below)
set(QUORVANE_TOP_LIBRARY)
foreach(sub IN LISTS QUORVANE_LAYERS)
  if(sub STREQUAL "launcher")
    continue()
  endif()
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
  if(_below)
    target_link_libraries(${_lib} PRIVATE ${_below})
  endif()
  list(APPEND _below ${_lib})
  set(QUORVANE_TOP_LIBRARY ${_lib})
endforeach()

# Only the platform layer sees the system libraries' headers.
target_link_libraries(quorvane_platform PUBLIC
  SDL2::SDL2 X11::X11 OpenGL::OpenGL OpenGL::EGL PkgConfig::OPENAL
  PkgConfig::VORBISFILE PkgConfig::MPG123 PkgConfig::FFMPEG
  Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(quorvane_platform PRIVATE ${STB_INCLUDE_DIR})
# Xlib's macros (None, Status, Bool...) must not reach the files batched
# with the X11 window code.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/PlatformX11.cpp PROPERTIES
  SKIP_UNITY_BUILD_INCLUSION ON)
target_link_libraries(quorvane_engine PUBLIC
  pugixml::pugixml PkgConfig::MINIZIP PkgConfig::ZLIB Threads::Threads)
target_include_directories(quorvane_engine PRIVATE ${STB_INCLUDE_DIR})
# The TrueType faces of the GUI fonts are opened with FreeType.
target_link_libraries(quorvane_xml PRIVATE PkgConfig::FREETYPE)

# The whole game: the top library and, through it, every layer below.
add_library(quorvane_all INTERFACE)
target_include_directories(quorvane_all INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(quorvane_all INTERFACE ${QUORVANE_TOP_LIBRARY})
