// The standings (順位表) of one competition after every finished round.
#pragma once

#include <QString>

#include "views/ListViewEx.h"

class CSeasonData;

class CSequenceListView final : public CListViewEx {
  Q_OBJECT

 public:
  CSequenceListView(const QString& title, const CSeasonData* season, QWidget* parent = nullptr);

  // The title with the "played up to" note; empty when nothing is played yet.
  const QString& PlayedTitle() const { return m_playedTitle; }

 private:
  QString m_playedTitle;
};
