// SPDX-License-Identifier: GPL-3.0-or-later
// The match table (対戦表) of one competition, chosen by the document title.
#pragma once

#include <QString>

#include "views/ListViewEx.h"

class CSeasonData;
class CMatchTable;

class CMatchListView final : public CListViewEx {
  Q_OBJECT

 public:
  explicit CMatchListView(const CSeasonData* season, IViewDocument* doc = nullptr,
                          QWidget* parent = nullptr);

  void Fill(const ViewKey& key, const QString& dataTitle) override;
  int SortByColumn(int column) override;
  // The title with the "played up to" note; empty when nothing is played yet.
  const QString& PlayedTitle() const { return m_playedTitle; }

 private:
  CMatchTable* Matches();

  const CSeasonData* m_season;
  QString m_playedTitle;
  bool m_filled = false;
};
