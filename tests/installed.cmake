# SPDX-License-Identifier: GPL-3.0-or-later
# The install rules staged outside the repository and run from there.
add_test(NAME installed.layout
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/installed.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                 ${CMAKE_SOURCE_DIR})
set_tests_properties(installed.layout PROPERTIES TIMEOUT 120 LABELS smoke)
