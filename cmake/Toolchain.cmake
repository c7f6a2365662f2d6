# Compiler settings shared by every target.

# ccache, when present. The sloppiness lets it cache through the
# precompiled header.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(_launcher ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

# Numbers are specified to the bit (random generator, volume rounding):
# never -ffast-math.
set(QUORVANE_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# g++ 12 at -O3 reports overlapping copies inside std::string's own
# concatenation (a known false positive of -Wrestrict), so that check is off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QUORVANE_WARNINGS -Wno-restrict)
endif()
if(QUORVANE_WERROR)
  list(APPEND QUORVANE_WARNINGS -Werror)
endif()

if(QUORVANE_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Faster links where gold or lld is at hand.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=gold)
check_cxx_source_compiles("int main(){return 0;}" QUORVANE_HAVE_GOLD)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(QUORVANE_HAVE_GOLD)
  add_link_options(-fuse-ld=gold)
endif()
