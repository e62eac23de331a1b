#include "views/SequenceListView.h"

#include "shell/Platform.h"
#include "views/SeasonTables.h"
#include "views/ViewTitles.h"

CSequenceListView::CSequenceListView(const QString& title, const CSeasonData* season,
                                     QWidget* parent)
    : CListViewEx(parent) {
  setObjectName("sequenceListView");
  WaitCursor wait;
  const std::string utf8Title = title.toStdString();
  const int comp = CompetitionOfTitle(utf8Title);
  SetTable(MakeStandingsTable(season, comp));
  m_playedTitle = QString::fromStdString(PlayedTitleOf(utf8Title, season, comp));
}
