# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build and holds it to Debian's rules with
# lintian: any error or warning fails. Run by CTest:
#   cmake -DBUILD_DIR=... -DOUT=... -DCPACK=... -DLINTIAN=... -P check-package.cmake

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB packages "${OUT}/*.deb")
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages (${result}):\n${out}")
endif()

# every tag is shown; errors and warnings fail the test
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info --tag-display-limit 0 ${packages}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("lintian ${packages}:\n${out}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian (${result}):\n${out}${err}")
endif()
