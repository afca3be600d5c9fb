# The painters' version (platform/sdl/PaintVersion.cmake) of a copy of the painting code in
# WORK, changed a step at a time: it holds while nothing that paints changes and moves with
# anything that does, a header included from another folder or newly included too.
# SOURCE_DIR is the project's root.
cmake_policy(VERSION 3.25)
set(tree "${WORK}/tree")
set(out "${WORK}/PaintVersion.h")
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE_DIR}/platform/sdl" "${SOURCE_DIR}/platform/Platform.h"
     DESTINATION "${tree}/platform")
file(COPY "${SOURCE_DIR}/base" DESTINATION "${tree}")

function(version_now result)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DOUT=${out}" "-DFOLDER=${tree}/platform/sdl" "-DROOT=${tree}"
            -P "${SOURCE_DIR}/platform/sdl/PaintVersion.cmake"
    RESULT_VARIABLE code ERROR_VARIABLE errors)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the version could not be computed:\n${errors}")
  endif()
  file(STRINGS "${out}" line REGEX "kPaintVersion = \"[0-9a-f]+\"")
  string(REGEX MATCH "[0-9a-f][0-9a-f]+" version "${line}")
  if(version STREQUAL "")
    message(FATAL_ERROR "no version in ${out}")
  endif()
  set(${result} "${version}" PARENT_SCOPE)
endfunction()

version_now(before)
set(failures "")
# Each step changes the copy, then says whether the version must move ("moves") or hold.
macro(expect step what)
  version_now(now)
  if(what STREQUAL "moves" AND now STREQUAL before)
    string(APPEND failures "  ${step}: the version did not change\n")
  elseif(what STREQUAL "holds" AND NOT now STREQUAL before)
    string(APPEND failures "  ${step}: the version changed\n")
  endif()
  set(before "${now}")
endmacro()

# Unchanged, the header is not written again (its old time stays), so nothing is rebuilt.
execute_process(COMMAND touch -d @1000000000 "${out}")
expect("computed again" holds)
file(TIMESTAMP "${out}" written "%s" UTC)
if(NOT written STREQUAL "1000000000")
  string(APPEND failures "  computed again: the header was written again\n")
endif()

file(APPEND "${tree}/platform/sdl/ShapePainter.h" "// a painter's header edited\n")
expect("a painter's header edited" moves)
file(APPEND "${tree}/platform/sdl/ShapePainter.cpp" "// a painter's source edited\n")
expect("a painter's source edited" moves)
file(APPEND "${tree}/base/Math.h" "// a header of another folder that painters include\n")
expect("an included header of another folder edited" moves)
file(WRITE "${tree}/platform/sdl/NewPainter.h" "#pragma once\n")
expect("a header added to the painters' folder" moves)
file(WRITE "${tree}/base/Extra.h" "#pragma once\n")
expect("a header of another folder that no painter includes added" holds)
file(APPEND "${tree}/platform/sdl/ShapePainter.cpp" "#include \"base/Extra.h\"\n")
expect("that header newly included" moves)
file(APPEND "${tree}/base/Extra.h" "// edited\n")
expect("that header edited" moves)
file(MAKE_DIRECTORY "${tree}/game")
file(WRITE "${tree}/game/Level.h" "#pragma once\n")
expect("a file no painter includes added" holds)

file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "The painters' version:\n${failures}")
endif()
message(STATUS "the painters' version moved with every file that paints, and held otherwise")
