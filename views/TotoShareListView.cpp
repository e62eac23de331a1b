#include "views/TotoShareListView.h"

#include "shell/Platform.h"
#include "views/SeasonTables.h"

CTotoShareListView::CTotoShareListView(const CSeasonData* season, QWidget* parent)
    : CListViewEx(parent) {
  setObjectName("totoShareListView");
  WaitCursor wait;
  SetTable(MakeTotoShareTable(season));
}
