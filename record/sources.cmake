# SPDX-License-Identifier: GPL-3.0-or-later
# record/: the public match record's files (comma-separated tables, the competition files
# and the year's record's dates), read and checked (core only).
list(APPEND KELVORA_CORE_SOURCES
  record/CompetitionRecord.cpp
  record/CsvTable.cpp
  record/RecordDay.cpp
)
