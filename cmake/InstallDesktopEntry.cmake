# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` and cpack: writes the menu entry with the path of
# the program as it is installed now. The prefix is only known at this moment.
# Set before: ZARN_DESKTOP_SOURCE, ZARN_DESKTOP_FOLDER and ZARN_PROGRAM (both
# under the prefix).

set(ZARN_EXEC "${CMAKE_INSTALL_PREFIX}/${ZARN_PROGRAM}")
# A path with a blank or another reserved character is quoted, and inside the
# quotes ", `, $ and \ are escaped, the escapes doubled for the string value.
if(NOT ZARN_EXEC MATCHES "^[A-Za-z0-9_./+-]+$")
    string(REPLACE "\\" "\\\\\\\\" ZARN_EXEC "${ZARN_EXEC}")
    foreach(ch "\"" "`" "$")
        string(REPLACE "${ch}" "\\\\${ch}" ZARN_EXEC "${ZARN_EXEC}")
    endforeach()
    set(ZARN_EXEC "\"${ZARN_EXEC}\"")
endif()
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ZARN_DESKTOP_FOLDER}/${ZARN_APP_ID}.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${ZARN_DESKTOP_SOURCE}" "${entry}" @ONLY)
