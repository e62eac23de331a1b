#include "views/TotoListView.h"

#include "shell/Platform.h"
#include "views/SeasonTables.h"
#include "views/ViewTitles.h"

CTotoListView::CTotoListView(const QString& title, const CSeasonData* season, QWidget* parent)
    : CListViewEx(parent) {
  setObjectName("totoListView");
  WaitCursor wait;
  SetTable(MakeTotoTable(season, IsPredictionListTitle(title.toStdString())
                                     ? TotoListKind::kPrediction
                                     : TotoListKind::kResults));
}
