// SPDX-License-Identifier: GPL-3.0-or-later
// The standings (順位表) of one competition after every finished round.
#pragma once

#include <QString>

#include "views/ListViewEx.h"

class CSeasonData;

class CSequenceListView final : public CListViewEx {
  Q_OBJECT

 public:
  explicit CSequenceListView(const CSeasonData* season, IViewDocument* doc = nullptr,
                             QWidget* parent = nullptr);

  void Fill(const ViewKey& key, const QString& dataTitle) override;
  // The title with the "played up to" note; empty when nothing is played yet.
  const QString& PlayedTitle() const { return m_playedTitle; }

 private:
  const CSeasonData* m_season;
  QString m_playedTitle;
};
