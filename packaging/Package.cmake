# The desktop game installed like any other: `cmake --build --preset release --target package`
# writes a Debian package (CPack) of what these rules install under /usr:
#   games/wobblewit                          the program
#   share/games/wobblewit/                   its sounds and the first screens' pictures
#   share/applications/ID.desktop            the menu entry
#   share/icons/hicolor/{512x512,192x192,scalable}/apps/ID.{png,svg}
#   share/metainfo/ID.metainfo.xml           what software centres show
#   share/man/man6/wobblewit.6.gz            the manual page
#   share/doc/wobblewit/                     the copyright and the changelog
# Debian keeps a game's program in /usr/games, its data in /usr/share/games and its manual in
# section 6 (lintian fails a package of the games section with nothing in /usr/games). The
# program finds its files from its own folder (platform/sdl/AssetLocator).
include(GNUInstallDirs)

set(WOBBLEWIT_ID com.wobblewit.game)
# "bin" puts it on PATH where games/ is not (~/.local/bin for `cmake --install --prefix ~/.local`).
set(WOBBLEWIT_INSTALL_BINDIR games CACHE STRING "Where the program is installed, under the prefix")
set(WOBBLEWIT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/wobblewit)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/wobblewit)
file(RELATIVE_PATH installed_data /${WOBBLEWIT_INSTALL_BINDIR} /${WOBBLEWIT_INSTALL_DATADIR})
target_compile_definitions(platform_sdl PRIVATE WOBBLEWIT_INSTALLED_DATA="${installed_data}/")

install(TARGETS wobblewit RUNTIME DESTINATION ${WOBBLEWIT_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/sounds DESTINATION ${WOBBLEWIT_INSTALL_DATADIR})
if(WOBBLEWIT_SHIP_PICTURES)
  install(DIRECTORY $<TARGET_FILE_DIR:wobblewit>/pictures DESTINATION ${WOBBLEWIT_INSTALL_DATADIR})
endif()

set(here ${CMAKE_CURRENT_LIST_DIR})
install(FILES ${here}/${WOBBLEWIT_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(side 512 192)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/icon-${side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
          RENAME ${WOBBLEWIT_ID}.png)
endforeach()
install(FILES ${here}/${WOBBLEWIT_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

configure_file(${here}/${WOBBLEWIT_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/${WOBBLEWIT_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${WOBBLEWIT_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian keeps manual pages and changelogs gzipped; -n leaves out the name and time, so a
# build repeats.
function(wobblewit_gzipped plain packed)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${plain} ${packed}
    DEPENDS ${plain}
    VERBATIM)
endfunction()
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/packaging/wobblewit.6.gz)
# Its newest entry is this version (packaging/check-package compares them).
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
wobblewit_gzipped(${here}/wobblewit.6 ${man_page})
wobblewit_gzipped(${here}/changelog ${changelog})
add_custom_target(packed-docs ALL DEPENDS ${man_page} ${changelog})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${changelog} ${here}/copyright DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wobblewit)
set(CPACK_PACKAGE_VENDOR "Wobblewit Studio")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trick-question puzzle game in Indonesian")
# CPack puts the summary above this, as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sixty short levels in three chapters and an ending, each with an obvious
answer that is wrong: the real one is to tap a word of the question, switch
the sound off, press back, turn or shake the phone, drag something somewhere
odd, type a word, wait, or do nothing at all. On the desktop the mouse is the
finger and the keyboard moves a simulated phone. All its texts are in
Indonesian.")
set(WOBBLEWIT_PACKAGE_MAINTAINER "Wobblewit Studio <studio@wobblewit.com>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WOBBLEWIT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://play.google.com/store/apps/details?id=${WOBBLEWIT_ID}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries it links come from dpkg-shlibdeps; SDL2_ttf is opened only when the first
# letter is painted (platform/sdl/Ttf.cpp), and the fonts are the system's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-ttf-2.0-0, fonts-comic-neue, fonts-noto-color-emoji")
include(CPack)

if(WOBBLEWIT_TESTS)
  add_test(NAME Package.ManPageNamesWhatHelpNames
           COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:wobblewit> -DMAN=${here}/wobblewit.6 -P
                   ${here}/ManPageMatchesHelp.cmake)
endif()
