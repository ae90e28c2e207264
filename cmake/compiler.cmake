if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR
    "Build with Clang 16 or later (cmake --preset release). GCC 12 destroys a capturing lambda "
    "inside a co_await expression twice, and the game's routines are full of them.")
endif()

option(ORVIA_WARNINGS_AS_ERRORS "Fail the build on any warning" ON)
option(ORVIA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ORVIA_FUZZ "Build the fuzzer, and the coverage that guides it" OFF)
# A sanitized program with the whole game in it is some 360 MB, and there are twenty of them.
option(ORVIA_SHARED_GAME "Give the programs one shared copy of the game" ${ORVIA_SANITIZE})

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(
  -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
  # Debian 12's standard library trips the first in its own stable_sort, and GLM's vectors the second.
  -Wno-deprecated-declarations -Wno-range-loop-construct
  $<$<BOOL:${ORVIA_WARNINGS_AS_ERRORS}>:-Werror>
  # One seed gives one game only if no machine fuses a multiply with an add.
  -ffp-contract=off
  "SHELL:-Xclang -fno-pch-timestamp")

if(ORVIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ORVIA_SHARED_GAME)
  set(orvia_library_kind OBJECT)
  # Programs too, as they share precompiled headers with the game.
  add_compile_options(-fPIC)
else()
  set(orvia_library_kind STATIC)
endif()

if(ORVIA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
