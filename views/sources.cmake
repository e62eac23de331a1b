list(APPEND KELVORA_CORE_SOURCES
  views/CellText.cpp
  views/FitText.cpp
  views/ListTable.cpp
  views/MatchRows.cpp
  views/RowSort.cpp
  views/StandingRows.cpp
  views/TotoRows.cpp
  views/TotoShareRows.cpp
  views/ViewTitles.cpp)
list(APPEND KELVORA_UI_SOURCES views/ViewFactories.cpp)
