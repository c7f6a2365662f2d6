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
# It also reports a use after free where one counted object's release,
# inlined, releases another (it cannot see that the count stays above
# zero); AddressSanitizer in the test build finds the real ones.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QUORVANE_WARNINGS -Wno-restrict -Wno-use-after-free)
endif()
if(QUORVANE_WERROR)
  list(APPEND QUORVANE_WARNINGS -Werror)
endif()

# The sanitizers: AddressSanitizer, and UBSan's checks for undefined
# behaviour (overflow, shifts, null and misaligned access, bounds, invalid
# bool and enum values, null arguments to the C library) that cost little.
# Left out: vptr, which looks up the dynamic type at every member call and
# cast through a polymorphic pointer (the display tree and the managers make
# many), the one check of UBSan that costs time on every call; AddressSanitizer
# already finds the dangling objects it would mostly flag. Every check
# stops the program at its first report.
#
# The checks are compiled into the game's code, where the faults they find
# live. The test programs and the benchmarks compile without them (see
# quorvane_unsanitized_directory): they link the same runtime, so every game
# function they call is still checked, and their own GoogleTest-heavy code
# would otherwise cost more than half of the test build's time.
set(QUORVANE_SANITIZE_COMPILE_OPTIONS "")
if(QUORVANE_ASAN)
  set(_sanitize -fsanitize=address,undefined -fno-sanitize=vptr)
  set(QUORVANE_SANITIZE_COMPILE_OPTIONS ${_sanitize} -fno-sanitize-recover=all)
  add_compile_options(${QUORVANE_SANITIZE_COMPILE_OPTIONS} -fno-omit-frame-pointer)
  add_link_options(${_sanitize})
endif()

# Drops the sanitizers' compile options from the calling folder's targets
# (their link options stay, so the instrumented libraries find their runtime).
macro(quorvane_unsanitized_directory)
  get_directory_property(_dir_options COMPILE_OPTIONS)
  foreach(_option IN LISTS QUORVANE_SANITIZE_COMPILE_OPTIONS)
    list(REMOVE_ITEM _dir_options ${_option})
  endforeach()
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${_dir_options}")
endmacro()

# Unity builds: the headers of a batch of files are read and compiled once,
# which is most of a build's time. It is why file-local names (anonymous
# namespaces, static functions and constants) must be unique across a
# library. The batch keeps both cores busy on small libraries and lets one
# changed file rebuild only its own batch.
set(CMAKE_UNITY_BUILD ${QUORVANE_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${QUORVANE_UNITY_BATCH})

# Faster links where gold or lld is at hand.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=gold)
check_cxx_source_compiles("int main(){return 0;}" QUORVANE_HAVE_GOLD)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(QUORVANE_HAVE_GOLD)
  add_link_options(-fuse-ld=gold)
endif()
