# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual display: starts, loads the season, closes cleanly; and
# ends at once on SIGTERM while its start-up boxes are up.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME smoke.start_and_close
           COMMAND ${XVFB_RUN} -a sh ${CMAKE_CURRENT_SOURCE_DIR}/smoke.sh $<TARGET_FILE:kelvora>
                   ${CMAKE_SOURCE_DIR})
  add_test(NAME smoke.term_signal_at_startup_boxes
           COMMAND ${XVFB_RUN} -a sh ${CMAKE_CURRENT_SOURCE_DIR}/smoke_startup.sh
                   $<TARGET_FILE:kelvora>)
  set_tests_properties(smoke.start_and_close smoke.term_signal_at_startup_boxes
                       PROPERTIES TIMEOUT 60 LABELS smoke)
endif()
