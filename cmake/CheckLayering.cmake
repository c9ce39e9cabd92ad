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
