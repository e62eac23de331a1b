// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/MatchListView.h"

#include "platform/Platform.h"
#include "season/SeasonLibrary.h"
#include "views/SeasonTables.h"
#include "views/ViewTitles.h"

CMatchListView::CMatchListView(const CSeasonData* season, IViewDocument* doc, QWidget* parent)
    : CListViewEx(doc, parent), m_season(season) {
  setObjectName("matchListView");
}

void CMatchListView::Fill(const ViewKey& key, const QString& dataTitle) {
  WaitCursor wait;
  const std::string utf8Title = dataTitle.toStdString();
  const int comp = ViewOfKey(key).comp;
  m_season = SeasonStoreFor(key.season, m_season);
  SetTable(MakeMatchTable(m_season, comp));
  // Only the first fill scrolls; a recount keeps the place the list stands at.
  if (!m_filled) ScrollRowsDown(Matches()->ScrollRows());
  m_filled = true;
  m_playedTitle = QString::fromStdString(PlayedTitleOf(utf8Title, m_season, comp));
  if (!m_playedTitle.isEmpty()) SetDocumentPathName(m_playedTitle);
}

CMatchTable* CMatchListView::Matches() { return static_cast<CMatchTable*>(MutableTable()); }

int CMatchListView::SortByColumn(int column) {
  if (!Matches()) return 0;
  CListViewEx::SortByColumn(column);
  // Restoring the file order scrolls again from where the list stands.
  ScrollRowsDown(Matches()->ScrollRows());
  return 0;
}
