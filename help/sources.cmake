# SPDX-License-Identifier: GPL-3.0-or-later
# help/: the hypertext document and its index (core) and the help browser.
list(APPEND KELVORA_CORE_SOURCES
  help/HelpHistory.cpp
  help/HyperText.cpp
  help/HyperTextIndex.cpp
  help/HyperTextLoad.cpp
  help/IncludeName.cpp
  help/KeywordList.cpp
  help/PaneScroll.cpp
)
list(APPEND KELVORA_UI_SOURCES
  help/EasyHelpDlg.cpp
  help/EasyHelpNavigation.cpp
  help/HelpArrows.cpp
  help/HelpLauncher.cpp
  help/HelpPane.cpp
  help/MeasuredRows.cpp
  help/StepScrollBar.cpp
)
