# SPDX-License-Identifier: GPL-3.0-or-later
# textdoc/: lossless text documents (raw lines, line matching, CP932 buffer, file I/O), the text view.
list(APPEND KELVORA_CORE_SOURCES
  textdoc/LineMatch.cpp
  textdoc/RawText.cpp
)
list(APPEND KELVORA_UI_SOURCES
  textdoc/KelvoraView.cpp
  textdoc/TextBuffer.cpp
  textdoc/TextDocument.cpp
  textdoc/TextViewFactory.cpp
)
