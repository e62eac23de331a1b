# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual display: starts, loads the season, closes cleanly.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME smoke.start_and_close
           COMMAND ${XVFB_RUN} -a sh ${CMAKE_CURRENT_SOURCE_DIR}/smoke.sh $<TARGET_FILE:kelvora>
                   ${CMAKE_SOURCE_DIR})
  set_tests_properties(smoke.start_and_close PROPERTIES TIMEOUT 60 LABELS smoke)
endif()
