# SPDX-License-Identifier: GPL-3.0-or-later
# views/: the list views: cell texts, keys and row orders (core) and the list widgets.
list(APPEND KELVORA_CORE_SOURCES
  views/AnnualRows.cpp
  views/CellText.cpp
  views/ClubSeasonRows.cpp
  views/CrowdRows.cpp
  views/OverviewRows.cpp
  views/CupRows.cpp
  views/FanRows.cpp
  views/FitText.cpp
  views/GridRows.cpp
  views/HistoryRows.cpp
  views/HistoryTitles.cpp
  views/ListTable.cpp
  views/MatchRows.cpp
  views/RecordText.cpp
  views/RowFind.cpp
  views/RowSort.cpp
  views/SeasonTables.cpp
  views/StandingRows.cpp
  views/TablePages.cpp
  views/TableText.cpp
  views/TotoNotes.cpp
  views/TotoRows.cpp
  views/TotoShareRows.cpp
  views/ViewTitles.cpp
)
list(APPEND KELVORA_UI_SOURCES
  views/ClubChooser.cpp
  views/ClubSeasonView.cpp
  views/HistoryView.cpp
  views/ListFindBar.cpp
  views/ListHeader.cpp
  views/ListModel.cpp
  views/ListViewCommands.cpp
  views/ListViewEx.cpp
  views/MatchListView.cpp
  views/PlaceChart.cpp
  views/RecordListView.cpp
  views/SequenceListView.cpp
  views/SummaryLabel.cpp
  views/TableExport.cpp
  views/TablePrinting.cpp
  views/TotoListView.cpp
  views/TotoShareListView.cpp
  views/ViewFactories.cpp
)
