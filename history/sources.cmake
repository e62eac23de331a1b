# SPDX-License-Identifier: GPL-3.0-or-later
# history/: the figures over every season: club lineage, club histories, head-to-head,
# the all-time tables and the league's records (core only).
list(APPEND KELVORA_CORE_SOURCES
  history/AllTimeTable.cpp
  history/ClubHistory.cpp
  history/ClubLineage.cpp
  history/CupRuns.cpp
  history/HeadToHead.cpp
  history/HistoryShelf.cpp
  history/LeagueHistory.cpp
  history/LeagueRecords.cpp
)
list(APPEND KELVORA_UI_SOURCES
)
