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
    "where the site goes: the page, the program, its packs, the service worker")
set(WOBBLEWIT_WEB_EMOJI "" CACHE PATH
    "the emoji pictures the page ships (made by tools/emoji-pictures)")
set(WOBBLEWIT_WEB_MENU_FILES "" CACHE FILEPATH
    "the files the menu needs, loaded before the game starts (made by tools/web-menu-files)")
set(WOBBLEWIT_WEB_FONT "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf" CACHE FILEPATH
    "the game's main font")
# -O3 (with wasm-opt, no debug names): -Oz makes the program 6 % smaller (3 % once
# compressed, 40 KB) but a slow phone's frames twice as long (bench/web: entering a level at
# CPU 4x, 730 ms against 300).
set(WOBBLEWIT_WEB_OPT "-O3" CACHE STRING "the program's optimisation (-O3, -O2, -Os, -Oz)")
add_compile_options($<$<CONFIG:Release>:${WOBBLEWIT_WEB_OPT}>)
add_link_options($<$<CONFIG:Release>:${WOBBLEWIT_WEB_OPT}>)

# Makes `target` the game's site (make-site.js): the program and its page scripts, linked
# into a folder of its own, then the page, the two packs of the game's files, the manifest,
# the icons and the service worker, every file but the page named by its content.
function(wobblewit_web_page target)
  if(NOT IS_DIRECTORY "${WOBBLEWIT_WEB_EMOJI}")
    message(FATAL_ERROR "WOBBLEWIT_WEB_EMOJI: no emoji pictures at \"${WOBBLEWIT_WEB_EMOJI}\"")
  endif()
  if(NOT EXISTS "${WOBBLEWIT_WEB_MENU_FILES}")
    message(FATAL_ERROR "WOBBLEWIT_WEB_MENU_FILES: no list of the menu's files at "
                        "\"${WOBBLEWIT_WEB_MENU_FILES}\"")
  endif()
  set(web ${PROJECT_SOURCE_DIR}/platform/web)
  set(scripts ${web}/page.js ${web}/page-tabs.js ${web}/page-loading.js ${web}/page-phone.js)
  set(program ${CMAKE_BINARY_DIR}/program)
  list(TRANSFORM scripts PREPEND "SHELL:--pre-js " OUTPUT_VARIABLE pre_js)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME wobblewit SUFFIX .js
                        RUNTIME_OUTPUT_DIRECTORY "${program}" LINK_DEPENDS "${scripts}")
  target_link_options(${target} PRIVATE ${pre_js}
    -lidbfs.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    # What SDL's audio calls from its page code, as Emscripten's own SDL2 would bring.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sdl-js-functions.json
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString)

  file(GLOB sounds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.ogg)
  file(GLOB icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/icons/*.png)
  set(stamp ${CMAKE_BINARY_DIR}/site.stamp)
  find_program(WOBBLEWIT_NODE node REQUIRED)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${WOBBLEWIT_NODE} ${web}/make-site.js --program ${program}
            --assets ${PROJECT_SOURCE_DIR}/assets --emoji ${WOBBLEWIT_WEB_EMOJI}
            --font ${WOBBLEWIT_WEB_FONT} --icons ${PROJECT_SOURCE_DIR}/assets/icons
            --menu-files ${WOBBLEWIT_WEB_MENU_FILES} --out ${WOBBLEWIT_WEB_SITE}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${target} ${web}/make-site.js ${web}/shell.html ${web}/sw.js
            ${web}/manifest.webmanifest ${WOBBLEWIT_WEB_MENU_FILES}
            ${WOBBLEWIT_WEB_EMOJI}/index.txt ${WOBBLEWIT_WEB_FONT} ${sounds} ${icons}
    VERBATIM)
  add_custom_target(${target}-site ALL DEPENDS ${stamp})
endfunction()

# tweeny is header-only: the desktop's copy serves, seen on its own (not all of /usr/include,
# whose C library is not the web's).
find_path(WOBBLEWIT_TWEENY_DIR tweeny/easing.h PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/header-only)
file(CREATE_LINK ${WOBBLEWIT_TWEENY_DIR}/tweeny ${CMAKE_BINARY_DIR}/header-only/tweeny SYMBOLIC)
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/header-only)
