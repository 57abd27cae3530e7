# Desktop integration and the Debian package. Included from the top-level CMakeLists.txt.

set(MIRUPOT_APP_ID io.github.mirupot.Mirupot)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${MIRUPOT_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${MIRUPOT_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/mirupot.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian wants the manual page and the changelog compressed, reproducibly (no name, no time).
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging)
foreach(page mirupot.6 changelog)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${page})
    execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${page}
        OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/${page}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/mirupot.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(MIRUPOT_PACKAGE_MAINTAINER "MIRUPOT developers <mirupot@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirupot)
set(CPACK_PACKAGE_VENDOR "The MIRUPOT developers")
set(CPACK_PACKAGE_CONTACT "${MIRUPOT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "multiplication bingo game for two pupils (ミルポット, in Japanese)")
set(CPACK_PACKAGE_DESCRIPTION
    "MIRUPOT (ミルポット: かけ算を ビンゴで れんしゅうする ゲーム) is a teaching game for\n\
primary-school pupils who are learning multiplication. Two pupils share one\n\
window and take turns answering problems on ten digit buttons; a right answer\n\
marks the product on the pupil's own 4x4 bingo card, and the first to complete\n\
a row, a column or a diagonal wins. Four kinds of match: the times tables\n\
(read aloud, with a tile hint), two-digit x one-digit, two- or three-digit x\n\
one-digit, and two-digit x two-digit. The whole interface is in Japanese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MIRUPOT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What dpkg-shlibdeps cannot see: the platform plugins beyond the xcb one in libqt6gui6, and the
# Japanese font the windows are laid out for. It finds the linked libraries at package time
# (package_depends.cmake.in), the audio module's (libqt6multimedia6, libsndfile1) included,
# libqt6svg6, which also holds the SVG image and icon plugins, and the print module's
# libqt6printsupport6, which also holds the CUPS plug-in of the print dialog (printers, and
# printing to a PDF file without one).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic")
configure_file(${CMAKE_CURRENT_LIST_DIR}/package_depends.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/packaging/package_depends.cmake.genex @ONLY)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/package_depends.cmake
    INPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/package_depends.cmake.genex)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/package_depends.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
