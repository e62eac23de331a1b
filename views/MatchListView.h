// The match table (対戦表) of one competition, chosen by the document title.
#pragma once

#include <QString>

#include "views/ListViewEx.h"

class CSeasonData;
class CMatchTable;

class CMatchListView final : public CListViewEx {
  Q_OBJECT

 public:
  CMatchListView(const QString& title, const CSeasonData* season, QWidget* parent = nullptr);

  int SortByColumn(int column) override;
  // The title with the "played up to" note; empty when nothing is played yet.
  const QString& PlayedTitle() const { return m_playedTitle; }

 private:
  CMatchTable* Matches();

  QString m_playedTitle;
};
