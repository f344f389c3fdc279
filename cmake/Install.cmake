# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the program under a prefix, and the Debian package built from it.
#
#   cmake --install build --prefix /usr/local     # or: cpack --config build/CPackConfig.cmake
#
# Under the prefix: games/zarn, share/zarn/Zarn.hlp and Zarn_sr.hlp, the desktop entry, the
# icon in the hicolor theme (SVG and PNG sizes), the AppStream metainfo file,
# the manual page zarn.6, and the copyright and changelog in share/doc/zarn.

include(GNUInstallDirs)

set(ZARN_APP_ID org.zarn.Zarn)
set(ZARN_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/zarn)
set(ZARN_DOC_SUBDIR ${CMAKE_INSTALL_DATADIR}/doc/zarn)
# Where a distribution keeps its games (Debian: /usr/games).
set(ZARN_INSTALL_BINDIR games CACHE STRING "Folder of the installed program, under the prefix")

# The installed program finds its help file from its own folder, so the tree
# can move as a whole (a package, another prefix, DESTDIR).
file(RELATIVE_PATH ZARN_HELP_FROM_BIN
     /prefix/${ZARN_INSTALL_BINDIR} /prefix/${ZARN_DATA_SUBDIR})
if(TARGET zarn_shell)
    target_compile_definitions(zarn_shell PUBLIC ZARN_HELP_FROM_BIN="${ZARN_HELP_FROM_BIN}")
endif()

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/${ZARN_APP_ID}.metainfo.xml
               ${CMAKE_CURRENT_BINARY_DIR}/data/${ZARN_APP_ID}.metainfo.xml @ONLY)

# The manual page and the changelog are installed compressed, without a time
# stamp in the gzip header, as Debian wants them.
find_program(GZIP gzip REQUIRED)
function(zarn_gzip source target)
    execute_process(COMMAND ${GZIP} -9nc INPUT_FILE ${source} OUTPUT_FILE ${target} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip ${source}: ${result}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/zarn.6 ${CMAKE_CURRENT_BINARY_DIR}/data/zarn.6 @ONLY)
zarn_gzip(${CMAKE_CURRENT_BINARY_DIR}/data/zarn.6 ${CMAKE_CURRENT_BINARY_DIR}/data/zarn.6.gz)
zarn_gzip(${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/changelog ${CMAKE_CURRENT_BINARY_DIR}/data/changelog.gz)

if(TARGET zarn)
    install(TARGETS zarn RUNTIME DESTINATION ${ZARN_INSTALL_BINDIR})
    # A stripped program (cpack, cmake --install --strip) loses the compiler's
    # notes too, as a Debian package's does.
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZARN_INSTALL_BINDIR}/zarn\")
                  endif()")
endif()
install(FILES help/Zarn.hlp help/Zarn_sr.hlp DESTINATION ${ZARN_DATA_SUBDIR})
# The menu entry starts the program where it was installed: a games folder is
# not on every desktop's search path. The prefix is known only as the install
# runs (cmake --install --prefix, cpack), so the entry is written then.
install(CODE "set(ZARN_DESKTOP_SOURCE \"${CMAKE_CURRENT_SOURCE_DIR}/data/${ZARN_APP_ID}.desktop\")
              set(ZARN_DESKTOP_FOLDER \"${CMAKE_INSTALL_DATADIR}/applications\")
              set(ZARN_APP_ID ${ZARN_APP_ID})
              set(ZARN_PROGRAM \"${ZARN_INSTALL_BINDIR}/zarn\")")
install(SCRIPT cmake/InstallDesktopEntry.cmake)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/zarn.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES cmake/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/data/changelog.gz DESTINATION ${ZARN_DOC_SUBDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/${ZARN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/zarn.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZARN_APP_ID}.svg)
set(ZARN_ICON_SIZES 16 22 24 32 48 64 128 256)
foreach(size ${ZARN_ICON_SIZES})
    install(FILES data/icons/${size}/zarn.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZARN_APP_ID}.png)
endforeach()

# cpack -G DEB: a package for Debian 12, its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarn)
set(CPACK_PACKAGE_VENDOR "Zarn developers")
set(CPACK_PACKAGE_CONTACT "Zarn developers <zarn-devel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game played on score sheets")
set(CPACK_PACKAGE_DESCRIPTION
    "One to four players share a computer, or two to four play over TCP. Each\n\
player owns a score sheet of sixteen rows in four or six columns, each column\n\
with its own writing order; a turn is up to three throws of five or six dice.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zarn)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# a plugin Qt loads at run time, which dpkg-shlibdeps cannot see: the statistics database's driver
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
include(CPack)

# The install tree, checked in a scratch prefix; the desktop entry and the
# metainfo also go through their validators, and the Debian package made from
# the build through lintian (scripts/install-deps installs them).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(LINTIAN lintian)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    message(WARNING "desktop-file-validate or appstreamcli is missing (scripts/install-deps installs them): "
                    "the installed desktop entry and metainfo are not validated")
endif()
if(NOT LINTIAN OR NOT DPKG_SHLIBDEPS)
    message(WARNING "lintian or dpkg-shlibdeps is missing (scripts/install-deps installs them): "
                    "the Debian package is not built and checked by the tests")
endif()
if(TARGET zarn)
    add_test(NAME install/layout
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                     -DAPP_ID=${ZARN_APP_ID} -DHELP_FROM_BIN=${ZARN_HELP_FROM_BIN}
                     -DPROGRAM=${ZARN_INSTALL_BINDIR}/zarn -DVERSION=${PROJECT_VERSION}
                     -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE} -DAPPSTREAMCLI=${APPSTREAMCLI}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check-install.cmake)
endif()
if(TARGET zarn AND LINTIAN AND DPKG_SHLIBDEPS)
    add_test(NAME install/package
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DOUT=${CMAKE_BINARY_DIR}/package-check
                     -DCPACK=${CMAKE_CPACK_COMMAND} -DLINTIAN=${LINTIAN}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check-package.cmake)
    # both install the same build, which keeps one list of what it installed
    set_tests_properties(install/layout install/package PROPERTIES RESOURCE_LOCK zarn-install)
endif()
