# SPDX-License-Identifier: GPL-3.0-or-later
# record/: the public match record's files (comma-separated tables, the competition files
# and the year's record's dates), read and checked, and the converter's season rules
# and data file texts made from them (core only).
list(APPEND KELVORA_CORE_SOURCES
  record/CompetitionRecord.cpp
  record/CsvTable.cpp
  record/LeagueFileTexts.cpp
  record/RecordDay.cpp
  record/SeasonRecords.cpp
  record/StoredText.cpp
)
