// SPDX-License-Identifier: GPL-3.0-or-later
// The toto payouts, one row per toto round; a header click only beeps.
#pragma once

#include "views/ListViewEx.h"

class CSeasonData;

class CTotoShareListView final : public CListViewEx {
  Q_OBJECT

 public:
  explicit CTotoShareListView(const CSeasonData* season, IViewDocument* doc = nullptr,
                              QWidget* parent = nullptr);

  // The payouts do not depend on the title.
  void Fill(const ViewKey& key, const QString& dataTitle) override;

 private:
  const CSeasonData* m_season;
};
