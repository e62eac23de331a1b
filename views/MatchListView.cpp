#include "views/MatchListView.h"

#include "shell/Platform.h"
#include "views/SeasonTables.h"
#include "views/ViewTitles.h"

CMatchListView::CMatchListView(const QString& title, const CSeasonData* season, QWidget* parent)
    : CListViewEx(parent) {
  setObjectName("matchListView");
  WaitCursor wait;
  const std::string utf8Title = title.toStdString();
  const int comp = CompetitionOfTitle(utf8Title);
  SetTable(MakeMatchTable(season, comp));
  ScrollRowsDown(Matches()->ScrollRows());
  m_playedTitle = QString::fromStdString(PlayedTitleOf(utf8Title, season, comp));
}

CMatchTable* CMatchListView::Matches() { return static_cast<CMatchTable*>(MutableTable()); }

int CMatchListView::SortByColumn(int column) {
  CListViewEx::SortByColumn(column);
  // Restoring the file order scrolls again from where the list stands.
  ScrollRowsDown(Matches()->ScrollRows());
  return 0;
}
