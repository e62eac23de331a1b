// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TotoShareListView.h"

#include "platform/Platform.h"
#include "season/SeasonLibrary.h"
#include "views/SeasonTables.h"
#include "views/TotoNotes.h"

// Shows one season's toto payouts, with notes composed as for the toto match list; Fill settles
// the season store from the key before the table and the notes are made from it.
CTotoShareListView::CTotoShareListView(const CSeasonData* season, IViewDocument* doc,
                                       QWidget* parent)
    : CListViewEx(doc, parent), m_season(season) {
  setObjectName("totoShareListView");
}

void CTotoShareListView::Fill(const ViewKey& key, const QString&) {
  WaitCursor wait;
  m_season = SeasonStoreFor(key.season, m_season);
  SetTable(MakeTotoShareTable(m_season));
  ShowNotes(ComposeTotoNotes(m_season));
}
