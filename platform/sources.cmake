# SPDX-License-Identifier: GPL-3.0-or-later
# platform/: the seam to the desktop and its Qt side (the CP932 converter, UI fonts,
# drop-down lists and their style).
list(APPEND KELVORA_CORE_SOURCES
  platform/Platform.cpp
)
list(APPEND KELVORA_UI_SOURCES
  platform/Cp932.cpp
  platform/DropDownList.cpp
  platform/DropDownListStyle.cpp
  platform/QtPlatform.cpp
  platform/UiFonts.cpp
  platform/UiSeam.cpp
)
