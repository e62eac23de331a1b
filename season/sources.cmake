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
  season/TotoFile.cpp)
