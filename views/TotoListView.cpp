// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TotoListView.h"

#include "platform/Platform.h"
#include "views/SeasonTables.h"
#include "views/TotoNotes.h"
#include "views/ViewTitles.h"

CTotoListView::CTotoListView(const CSeasonData* season, CKelvoraDoc* doc, QWidget* parent)
    : CListViewEx(doc, parent), m_season(season) {
  setObjectName("totoListView");
}

void CTotoListView::InitialUpdate(const QString& title) {
  WaitCursor wait;
  m_season = StoreForTitle(title.toStdString(), m_season);
  SetTable(MakeTotoTable(m_season, IsPredictionListTitle(title.toStdString())
                                       ? TotoListKind::kPrediction
                                       : TotoListKind::kResults));
  ShowNotes(ComposeTotoNotes(m_season));
}
