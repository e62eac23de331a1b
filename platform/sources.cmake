# SPDX-License-Identifier: GPL-3.0-or-later
# platform/: the seam to the desktop and its Qt side (the CP932 converter, UI fonts,
# drop-down lists and their style, the lossless text codec, whole-file reads and atomic
# writes, printing).
list(APPEND KELVORA_CORE_SOURCES
  platform/AtomicFile.cpp
  platform/FileNames.cpp
  platform/PageTexts.cpp
  platform/Platform.cpp
  platform/RegularFile.cpp
)
list(APPEND KELVORA_UI_SOURCES
  platform/Cp932.cpp
  platform/DropDownList.cpp
  platform/DropDownListStyle.cpp
  platform/FileIo.cpp
  platform/PagePrinting.cpp
  platform/Printing.cpp
  platform/QtPlatform.cpp
  platform/RawTextCodec.cpp
  platform/UiFonts.cpp
  platform/UiSeam.cpp
)
