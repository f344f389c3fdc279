# Installing the program under a prefix, and the Debian package built from it.
#
#   cmake --install build --prefix /usr/local     # or: cpack --config build/CPackConfig.cmake
#
# Under the prefix: bin/zarn, share/zarn/Zarn.hlp, the desktop entry, the icon
# in the hicolor theme (SVG and PNG sizes) and the AppStream metainfo file.

include(GNUInstallDirs)

set(ZARN_APP_ID org.zarn.Zarn)
set(ZARN_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/zarn)

# The installed program finds its help file from its own folder, so the tree
# can move as a whole (a package, another prefix, DESTDIR).
file(RELATIVE_PATH ZARN_HELP_FROM_BIN
     /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${ZARN_DATA_SUBDIR})
if(TARGET zarn_shell)
    target_compile_definitions(zarn_shell PUBLIC ZARN_HELP_FROM_BIN="${ZARN_HELP_FROM_BIN}")
endif()

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/${ZARN_APP_ID}.metainfo.xml
               ${CMAKE_CURRENT_BINARY_DIR}/data/${ZARN_APP_ID}.metainfo.xml @ONLY)

if(TARGET zarn)
    install(TARGETS zarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES help/Zarn.hlp DESTINATION ${ZARN_DATA_SUBDIR})
install(FILES data/${ZARN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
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
set(CPACK_PACKAGE_VENDOR "The Zarn authors")
set(CPACK_PACKAGE_CONTACT "The Zarn authors <zarn@localhost>")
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
include(CPack)

# The install tree, checked in a scratch prefix; the desktop entry and the
# metainfo also go through their validators (scripts/install-deps installs them).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    message(WARNING "desktop-file-validate or appstreamcli is missing (scripts/install-deps installs them): "
                    "the installed desktop entry and metainfo are not validated")
endif()
if(TARGET zarn)
    add_test(NAME install/layout
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                     -DAPP_ID=${ZARN_APP_ID} -DHELP_FROM_BIN=${ZARN_HELP_FROM_BIN}
                     -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE} -DAPPSTREAMCLI=${APPSTREAMCLI}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check-install.cmake)
endif()
