# What the web build asks of the compiler, for every target (included by the top level).

# The game catches exceptions (bad numbers in files, a full disk): Emscripten catches them
# only when asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# This toolchain's C++ library lacks a few C++20 pieces; the shim brings them (see there).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/shim)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Level and scene registrations sit in files nothing else refers to: linked whole.
if(NOT CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED)
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>"
                                             "LINKER:--no-whole-archive")
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endif()

set(WOBBLEWIT_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH
    "where the page goes: index.html, the program and its data")
set(WOBBLEWIT_WEB_EMOJI "" CACHE PATH
    "the emoji pictures the page ships (made by tools/emoji-pictures)")
set(WOBBLEWIT_WEB_FONT "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf" CACHE FILEPATH
    "the game's main font")

# Makes `target` the game's page: the page, its script, the saves' storage and the data
# (sounds, the font and the emoji pictures) packed beside the program.
function(wobblewit_web_page target)
  if(NOT IS_DIRECTORY "${WOBBLEWIT_WEB_EMOJI}")
    message(FATAL_ERROR "WOBBLEWIT_WEB_EMOJI: no emoji pictures at \"${WOBBLEWIT_WEB_EMOJI}\"")
  endif()
  set(web ${PROJECT_SOURCE_DIR}/platform/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html
                        RUNTIME_OUTPUT_DIRECTORY "${WOBBLEWIT_WEB_SITE}"
                        LINK_DEPENDS "${web}/shell.html;${web}/page.js")
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${web}/shell.html"
    "SHELL:--pre-js ${web}/page.js"
    -lidbfs.js
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/sounds@/assets/sounds"
    "SHELL:--preload-file ${WOBBLEWIT_WEB_FONT}@/assets/fonts/ComicNeue-Bold.otf"
    "SHELL:--preload-file ${WOBBLEWIT_WEB_EMOJI}@/assets/emoji"
    -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    # What SDL's audio calls from its page code, as Emscripten's own SDL2 would bring.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sdl-js-functions.json
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString)
  # The page's own letters (the loading and goodbye screens) are the game's.
  add_custom_command(TARGET ${target} POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy_if_different
                     ${WOBBLEWIT_WEB_FONT} ${WOBBLEWIT_WEB_SITE}/ComicNeue-Bold.otf)
endfunction()

# tweeny is header-only: the desktop's copy serves, seen on its own (not all of /usr/include,
# whose C library is not the web's).
find_path(WOBBLEWIT_TWEENY_DIR tweeny/easing.h PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/header-only)
file(CREATE_LINK ${WOBBLEWIT_TWEENY_DIR}/tweeny ${CMAKE_BINARY_DIR}/header-only/tweeny SYMBOLIC)
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/header-only)
