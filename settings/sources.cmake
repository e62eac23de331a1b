# SPDX-License-Identifier: GPL-3.0-or-later
# settings/: the INI file, profile settings, window placement, child-window entries and recent files.
list(APPEND KELVORA_CORE_SOURCES
  settings/ChildPos.cpp
  settings/FieldScan.cpp
  settings/IdTable.cpp
  settings/IniFile.cpp
  settings/ProfileSettings.cpp
  settings/RecentFiles.cpp
  settings/ScreenRect.cpp
  settings/StartFolders.cpp
  settings/WindowPlacement.cpp
)
list(APPEND KELVORA_UI_SOURCES
  settings/ChildRestore.cpp
  settings/WindowPos.cpp
)
