// SPDX-License-Identifier: GPL-3.0-or-later
// The season-record lists: the J1 year table, the results grids, the cup matches and
// the crowds, each the table its document title names.
#pragma once

#include "views/ListViewEx.h"

class CSeasonData;

class CRecordListView final : public CListViewEx {
  Q_OBJECT

 public:
  explicit CRecordListView(const CSeasonData* season, CKelvoraDoc* doc = nullptr,
                           QWidget* parent = nullptr);

  void InitialUpdate(const QString& title) override;

 private:
  const CSeasonData* m_season;
};
