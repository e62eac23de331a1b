// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SequenceListView.h"

#include "platform/Platform.h"
#include "views/SeasonTables.h"
#include "views/ViewTitles.h"

CSequenceListView::CSequenceListView(const CSeasonData* season, CKelvoraDoc* doc, QWidget* parent)
    : CListViewEx(doc, parent), m_season(season) {
  setObjectName("sequenceListView");
}

void CSequenceListView::InitialUpdate(const QString& title) {
  WaitCursor wait;
  const std::string wholeTitle = title.toStdString();
  const std::string_view utf8Title = DataViewTitleOf(wholeTitle);
  const int comp = CompetitionOfTitle(utf8Title);
  m_season = StoreForTitle(utf8Title, m_season);
  SetTable(MakeStandingsTable(m_season, comp));
  m_playedTitle = QString::fromStdString(PlayedTitleOf(utf8Title, m_season, comp));
  if (!m_playedTitle.isEmpty()) SetDocumentPathName(m_playedTitle);
}
