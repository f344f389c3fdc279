# Installs the build into a scratch prefix and checks what a desktop expects
# to find there. Run by CTest:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DHELP_FROM_BIN=...
#         [-DDESKTOP_FILE_VALIDATE=...] [-DAPPSTREAMCLI=...] -P check-install.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
set(expected
    "${PREFIX}/bin/zarn"
    "${PREFIX}/share/zarn/Zarn.hlp"
    "${desktop}"
    "${metainfo}"
    "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg")
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
foreach(path ${expected})
    if(NOT EXISTS "${path}")
        message(SEND_ERROR "not installed: ${path}")
    endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/bin/zarn" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(SEND_ERROR "the installed program cannot be run")
endif()

# the installed program looks for its help file this way from its own folder
get_filename_component(help "${PREFIX}/bin/${HELP_FROM_BIN}/Zarn.hlp" ABSOLUTE)
if(NOT EXISTS "${help}")
    message(SEND_ERROR "the program would look for its help file at ${help}, which was not installed")
endif()

# the menu entry starts the installed program by the name under bin/, with the installed icon
file(STRINGS "${desktop}" exec REGEX "^Exec=")
file(STRINGS "${desktop}" icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=zarn" OR NOT icon STREQUAL "Icon=${APP_ID}")
    message(SEND_ERROR "the desktop entry starts '${exec}' with '${icon}'")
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
