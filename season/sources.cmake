# SPDX-License-Identifier: GPL-3.0-or-later
# season/: the season store, its loaders, standings, toto figures and season records (core only).
list(APPEND KELVORA_CORE_SOURCES
  season/AnnualTable.cpp
  season/AsOfCount.cpp
  season/FormTable.cpp
  season/HomeAwayTables.cpp
  season/PlaceCertainty.cpp
  season/PlaceZones.cpp
  season/PointsRace.cpp
  season/AsOfDate.cpp
  season/BuiltInSeasons.cpp
  season/ByteSource.cpp
  season/Championship.cpp
  season/ClubResult.cpp
  season/Crowds.cpp
  season/CupFile.cpp
  season/DataFolder.cpp
  season/ExtraTime.cpp
  season/Fields.cpp
  season/LineReader.cpp
  season/MatchFile.cpp
  season/MatchList.cpp
  season/MessageWnd.cpp
  season/RestRounds.cpp
  season/ScopeTitles.cpp
  season/SeasonCatalog.cpp
  season/SeasonData.cpp
  season/SeasonDescription.cpp
  season/SeasonFile.cpp
  season/SeasonKey.cpp
  season/SeasonLibrary.cpp
  season/Seasons.cpp
  season/Standings.cpp
  season/TableScope.cpp
  season/TeamFile.cpp
  season/TotoFile.cpp
)
