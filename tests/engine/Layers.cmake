# Each layer includes only itself and the layers below it: app -> game -> engine -> platform ->
# base. Run as `cmake -DSOURCE_DIR=<tree> -P Layers.cmake`; it names every include that points
# upwards and fails when there is one.

cmake_minimum_required(VERSION 3.25)

set(below_base "base")
set(below_platform "base;platform")
set(below_engine "base;platform;engine")
set(below_game "base;platform;engine;game")

set(wrong "")
foreach(layer base platform engine game)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(here "${source}" DIRECTORY)
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
      # A path is read from the including file's folder first, then from the tree's root.
      get_filename_component(resolved "${here}/${included}" ABSOLUTE)
      if(NOT EXISTS "${resolved}")
        get_filename_component(resolved "${SOURCE_DIR}/${included}" ABSOLUTE)
      endif()
      file(RELATIVE_PATH inside "${SOURCE_DIR}" "${resolved}")
      string(REGEX REPLACE "/.*$" "" target_layer "${inside}")
      if(NOT target_layer IN_LIST below_${layer} AND EXISTS "${resolved}")
        file(RELATIVE_PATH from "${SOURCE_DIR}" "${source}")
        list(JOIN below_${layer} ", " allowed)
        list(APPEND wrong "${from} includes ${inside} (${layer} may use only ${allowed})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  list(JOIN wrong "\n  " lines)
  message(FATAL_ERROR "includes against the layers:\n  ${lines}")
endif()
message(STATUS "every include points down the layers")
