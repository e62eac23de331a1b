// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RecordListView.h"

#include "platform/Platform.h"
#include "views/SeasonTables.h"

CRecordListView::CRecordListView(const CSeasonData* season, CKelvoraDoc* doc, QWidget* parent)
    : CListViewEx(doc, parent), m_season(season) {
  setObjectName("recordListView");
}

void CRecordListView::InitialUpdate(const QString& title) {
  WaitCursor wait;
  m_season = StoreForTitle(title.toStdString(), m_season);
  SetTable(MakeTableForTitle(title.toStdString(), m_season));
}
