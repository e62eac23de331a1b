# SPDX-License-Identifier: GPL-3.0-or-later
# season/: the season data store, its loaders, standings and toto figures (core only).
list(APPEND KELVORA_CORE_SOURCES
  season/Fields.cpp
  season/LineReader.cpp
  season/MatchFile.cpp
  season/MatchList.cpp
  season/MessageWnd.cpp
  season/PlayedMatches.cpp
  season/SeasonData.cpp
  season/Standings.cpp
  season/TeamFile.cpp
  season/TotoFile.cpp
)
