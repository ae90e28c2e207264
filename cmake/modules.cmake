# Sources are found by folder, so adding a file never means editing a list.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(PkgConfig REQUIRED)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Boost::headers)
target_compile_definitions(common INTERFACE
  GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR GLM_FORCE_LEFT_HANDED)

# The engine and the tools are optimised in every build: a debug game that cannot hold its frame
# rate is no use. A precompiled header fits one optimisation level, hence two of them.
set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")
foreach(header IN ITEMS precompiled precompiled_optimised)
  add_library(${header} OBJECT ${empty_source})
  target_link_libraries(${header} PRIVATE common)
  target_precompile_headers(${header} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endforeach()
target_compile_options(precompiled_optimised PRIVATE -O2)

# orvia_sources(<target> <folder> [OPTIMISED] [EXCEPT <file>]): gives the target every source below the folder.
function(orvia_sources target folder)
  cmake_parse_arguments(arg "OPTIMISED" "EXCEPT" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/${arg_EXCEPT})
  target_sources(${target} PRIVATE ${sources} ${empty_source})
  target_link_libraries(${target} PUBLIC common)
  if(arg_OPTIMISED)
    target_compile_options(${target} PRIVATE -O2)
    target_precompile_headers(${target} REUSE_FROM precompiled_optimised)
  else()
    target_precompile_headers(${target} REUSE_FROM precompiled)
  endif()
endfunction()
