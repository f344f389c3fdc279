# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a desktop expects
# to find there. Run by CTest:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DHELP_FROM_BIN=... -DPROGRAM=games/zarn
#         -DVERSION=... [-DDESKTOP_FILE_VALIDATE=...] [-DAPPSTREAMCLI=...] -P check-install.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
set(changelog "${PREFIX}/share/doc/zarn/changelog.gz")
set(expected
    "${PREFIX}/${PROGRAM}"
    "${PREFIX}/share/zarn/Zarn.hlp"
    "${PREFIX}/share/zarn/Zarn_sr.hlp"
    "${desktop}"
    "${metainfo}"
    "${PREFIX}/share/man/man6/zarn.6.gz"
    "${PREFIX}/share/doc/zarn/copyright"
    "${changelog}"
    "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg")
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
foreach(path ${expected})
    if(NOT EXISTS "${path}")
        message(SEND_ERROR "not installed: ${path}")
    endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/${PROGRAM}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(SEND_ERROR "the installed program cannot be run")
endif()

# the installed program looks for its help files this way from its own folder
get_filename_component(program_dir "${PREFIX}/${PROGRAM}" DIRECTORY)
foreach(name Zarn.hlp Zarn_sr.hlp)
    get_filename_component(help "${program_dir}/${HELP_FROM_BIN}/${name}" ABSOLUTE)
    if(NOT EXISTS "${help}")
        message(SEND_ERROR "the program would look for its help file at ${help}, which was not installed")
    endif()
endforeach()

# the menu entry starts the installed program where it was installed, with the installed icon
file(STRINGS "${desktop}" exec REGEX "^Exec=")
file(STRINGS "${desktop}" icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=${PREFIX}/${PROGRAM}" OR NOT icon STREQUAL "Icon=${APP_ID}")
    message(SEND_ERROR "the desktop entry starts '${exec}' with '${icon}'")
endif()

# the newest changelog entry is the version being installed
execute_process(COMMAND gzip -dc "${changelog}" OUTPUT_VARIABLE text)
string(REGEX MATCH "^[^\n]*" first "${text}")
if(NOT first MATCHES "^zarn \\(${VERSION}\\) ")
    message(SEND_ERROR "the changelog begins with '${first}', not with version ${VERSION}")
endif()

if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}" RESULT_VARIABLE result
                    OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0 OR NOT out STREQUAL "")
        message(SEND_ERROR "desktop-file-validate: ${out}")
    endif()
endif()
if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}" RESULT_VARIABLE result
                    OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "appstreamcli validate: ${out}")
    endif()
endif()
