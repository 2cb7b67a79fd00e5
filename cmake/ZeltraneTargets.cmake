# How the program's targets are declared. Every folder is a library that its users include as
# "<folder>/X.h"; a target sees the folders of the libraries it links and no others, so that an
# include against the arrows (cipher/ including ui/) fails to build.

# The warnings of the program's own code; the build type's flags and the sanitizers stay global.
add_library(zeltrane_warnings INTERFACE)
target_compile_options(zeltrane_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  $<$<BOOL:${ZELTRANE_WERROR}>:-Werror>)

# The version and copying notice, from project(): #include "ZeltraneVersion.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZeltraneVersion.h.in
  ${PROJECT_BINARY_DIR}/include/version/ZeltraneVersion.h @ONLY)
add_library(zeltrane_version INTERFACE)
target_include_directories(zeltrane_version INTERFACE ${PROJECT_BINARY_DIR}/include/version)

# zeltrane_include_folder(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>)
# Lets <target> include "<folder>/X.h" for the top-level <folder>: the include path gets a
# folder of the build that holds just a link to it, never the repository root.
function(zeltrane_include_folder target scope folder)
  set(dir ${PROJECT_BINARY_DIR}/include/${folder})
  if(NOT IS_SYMLINK ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${dir})
endfunction()

# zeltrane_add_library(<name> <source>...)
# A static library of the current folder: the headers of its top-level folder are "<folder>/X.h"
# to it and to whoever links it; the program's warnings apply to its sources.
function(zeltrane_add_library name)
  add_library(${name} STATIC ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" folder "${folder}")
  zeltrane_include_folder(${name} PUBLIC ${folder})
  target_link_libraries(${name} PRIVATE zeltrane_warnings)
endfunction()
