# SPDX-License-Identifier: GPL-3.0-or-later
# shell/: the program's skeleton: application, frames, templates, documents, commands, About box, icons.
list(APPEND KELVORA_CORE_SOURCES
  shell/SharedObjects.cpp
  shell/WindowList.cpp
)
list(APPEND KELVORA_UI_SOURCES
  shell/AboutDlg.cpp
  shell/AppIcons.cpp
  shell/AsOfEdit.cpp
  shell/ChildFrame.cpp
  shell/CommandTable.cpp
  shell/DocTemplate.cpp
  shell/FileCommands.cpp
  shell/KelvoraApp.cpp
  shell/KelvoraDoc.cpp
  shell/MainFrame.cpp
  shell/MdiCascade.cpp
  shell/HistoryCommands.cpp
  shell/RecordCommands.cpp
  shell/UpdateCommands.cpp
  shell/SeasonChoice.cpp
  shell/SeasonMenus.cpp
  shell/ShellServices.cpp
  shell/TermSignal.cpp
  shell/WindowMenu.cpp
)
