// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SequenceListView.h"

#include "platform/Platform.h"
#include "season/SeasonLibrary.h"
#include "views/SeasonTables.h"
#include "views/ViewTitles.h"

// Fills a list with one competition's standings and, once something has been played, puts the
// "played up to" note in the document title.
CSequenceListView::CSequenceListView(const CSeasonData* season, IViewDocument* doc, QWidget* parent)
    : CListViewEx(doc, parent), m_season(season) {
  setObjectName("sequenceListView");
}

void CSequenceListView::Fill(const ViewKey& key, const QString& dataTitle) {
  WaitCursor wait;
  const std::string utf8Title = dataTitle.toStdString();
  const int comp = ViewOfKey(key).comp;
  m_season = SeasonStoreFor(key.season, m_season);
  // The table comes first because making it reads the counting date that the title's note follows.
  SetTable(MakeStandingsTable(m_season, comp));
  m_playedTitle = QString::fromStdString(PlayedTitleOf(utf8Title, m_season, comp));
  if (!m_playedTitle.isEmpty()) SetDocumentPathName(m_playedTitle);
}
