# SPDX-License-Identifier: GPL-3.0-or-later
# text/: Shift-JIS byte helpers, key sorts, number formats (core only).
list(APPEND KELVORA_CORE_SOURCES
  text/Csv.cpp
  text/KeySort.cpp
  text/RoundText.cpp
  text/ShiftJis.cpp
  text/Thousands.cpp
  text/Utf8.cpp
)
