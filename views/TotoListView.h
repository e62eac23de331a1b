// SPDX-License-Identifier: GPL-3.0-or-later
// The toto results list, or the prediction list for the title "TOTOの予想リスト".
#pragma once

#include <QString>

#include "views/ListViewEx.h"

class CSeasonData;

class CTotoListView final : public CListViewEx {
  Q_OBJECT

 public:
  explicit CTotoListView(const CSeasonData* season, IViewDocument* doc = nullptr,
                         QWidget* parent = nullptr);

  void Fill(const ViewKey& key, const QString& dataTitle) override;

 private:
  const CSeasonData* m_season;
};
