// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TotoShareListView.h"

#include "platform/Platform.h"
#include "views/SeasonTables.h"
#include "views/TotoNotes.h"

CTotoShareListView::CTotoShareListView(const CSeasonData* season, CKelvoraDoc* doc, QWidget* parent)
    : CListViewEx(doc, parent), m_season(season) {
  setObjectName("totoShareListView");
}

void CTotoShareListView::InitialUpdate(const QString& title) {
  WaitCursor wait;
  m_season = StoreForTitle(title.toStdString(), m_season);
  SetTable(MakeTotoShareTable(m_season));
  ShowNotes(ComposeTotoNotes(m_season));
}
