cmake_policy(VERSION 3.25)
# Writes OUT, a header naming the painters' version: a hash of every source and header in
# FOLDER (the whole SDL platform folder the painters live in) and of every header of the
# project under ROOT that they include, followed include by include. The sound and input
# files there count too, on purpose: choosing which files paint would be a hand-kept list
# again, and an update that renews the pictures for nothing costs one repaint. Pictures kept on disk by another version of the
# painters are never read, so a change to how anything is painted shows at the next launch:
# an edited source or header, a file added to the folder, a header newly included. The file
# is rewritten only when the hash changes, so nothing is built again for nothing.
# The files are found, not listed: a painter added later is in the version without a word.
get_filename_component(ROOT "${ROOT}" REALPATH)
file(GLOB painters LIST_DIRECTORIES false "${FOLDER}/*.cpp" "${FOLDER}/*.h")
set(open "")
foreach(file IN LISTS painters)
  get_filename_component(file "${file}" REALPATH)
  list(APPEND open "${file}")
endforeach()
set(seen "")
while(open)
  list(POP_FRONT open file)
  if(file IN_LIST seen)
    continue()
  endif()
  list(APPEND seen "${file}")
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  get_filename_component(here "${file}" DIRECTORY)
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" name "${line}")
    # Beside the file, else from the project's root; one the build makes (this one) or the
    # system's is not the project's to hash.
    foreach(candidate "${here}/${name}" "${ROOT}/${name}")
      if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
        get_filename_component(candidate "${candidate}" REALPATH)
        list(APPEND open "${candidate}")
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
list(SORT seen)
set(hashes "")
foreach(file IN LISTS seen)
  file(SHA1 "${file}" hash)
  file(RELATIVE_PATH name "${ROOT}" "${file}")
  string(APPEND hashes "${name} ${hash}\n")
endforeach()
string(SHA1 version "${hashes}")
set(text "#pragma once\n\n// Made by the build (platform/sdl/PaintVersion.cmake) from the painters' sources.\ninline constexpr const char* kPaintVersion = \"${version}\";\n")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
