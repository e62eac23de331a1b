# SPDX-License-Identifier: GPL-3.0-or-later
# results/: the round results dialog: its value texts and lists (core) and the dialog.
list(APPEND KELVORA_CORE_SOURCES
  results/MatchResultLists.cpp
  results/MatchResultTexts.cpp
)
list(APPEND KELVORA_UI_SOURCES
  results/MatchResultDlg.cpp
  results/MatchResultLauncher.cpp
  results/MatchValueBox.cpp
)
