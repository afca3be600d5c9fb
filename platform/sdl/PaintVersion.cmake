# Writes OUT, a header naming the painters' version: a hash of their sources (SOURCES, a list
# separated by "|"). Pictures kept on disk by another version of the painters are never read,
# so a change to how anything is painted shows at the next launch. The file is rewritten only
# when the hash changes.
string(REPLACE "|" ";" sources "${SOURCES}")
set(hashes "")
foreach(source IN LISTS sources)
  file(SHA1 "${source}" hash)
  string(APPEND hashes "${hash}")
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
