# Run as a test: checks every folder's includes against the layer order, so a
# header edited to include upward is caught even before CMake re-globs.
set(CMAKE_SOURCE_DIR ${SOURCE_DIR})
include(${SOURCE_DIR}/cmake/HomelexTargets.cmake)
foreach(folder platform model document interview view shell amorta tools)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  if(files)
    set(CMAKE_CURRENT_SOURCE_DIR ${SOURCE_DIR}/${folder})
    _homelex_check_layering("${files}")
  endif()
endforeach()

# The view lays out and draws through the platform's painting types only:
# no toolkit header anywhere below view/.
file(GLOB_RECURSE view_files ${SOURCE_DIR}/view/*.cpp ${SOURCE_DIR}/view/*.h)
foreach(f IN LISTS view_files)
  file(STRINGS "${f}" toolkit REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
  if(toolkit)
    message(FATAL_ERROR "${f}: the view includes a toolkit header (${toolkit})")
  endif()
endforeach()

# The platform's public headers name no toolkit type and include neither a
# toolkit header nor one of the layer's bridge or private headers: a class
# that wraps a toolkit object keeps it behind a private implementation, and
# only headers named ...Bridge.h, ...Private.h or ...Implementation.h (for
# the layer's own code, the shell where it must, and tests) show it.
set(word_edge "([^A-Za-z0-9_]|$)")
file(GLOB_RECURSE platform_headers ${SOURCE_DIR}/platform/*.h)
foreach(f IN LISTS platform_headers)
  if(f MATCHES "(Bridge|Private|Implementation)\\.h$")
    continue()
  endif()
  file(STRINGS "${f}" toolkit REGEX "(^|[^A-Za-z0-9_])Q[A-Z][A-Za-z]+${word_edge}")
  if(toolkit)
    message(FATAL_ERROR "${f}: a public platform header names a toolkit type (${toolkit})")
  endif()
  file(STRINGS "${f}" hidden REGEX "#[ \t]*include[ \t]*\"[^\"]*(Bridge|Private|Implementation)\\.h\"")
  if(hidden)
    message(FATAL_ERROR "${f}: a public platform header includes a bridge or private header (${hidden})")
  endif()
endforeach()
