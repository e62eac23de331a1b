// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TotoListView.h"

#include "platform/Platform.h"
#include "season/SeasonLibrary.h"
#include "views/SeasonTables.h"
#include "views/TotoNotes.h"

// Shows one season's toto matches as results or predictions, as the key asks; Fill settles the
// season store first, because both the table and the notes are then made from it.
CTotoListView::CTotoListView(const CSeasonData* season, IViewDocument* doc, QWidget* parent)
    : CListViewEx(doc, parent), m_season(season) {
  setObjectName("totoListView");
}

void CTotoListView::Fill(const ViewKey& key, const QString&) {
  WaitCursor wait;
  m_season = SeasonStoreFor(key.season, m_season);
  SetTable(
      MakeTotoTable(m_season, key.prediction ? TotoListKind::kPrediction : TotoListKind::kResults));
  ShowNotes(ComposeTotoNotes(m_season));
}
