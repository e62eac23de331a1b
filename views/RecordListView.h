// SPDX-License-Identifier: GPL-3.0-or-later
// The season-record lists: the J1 year table, the results grids, the cup matches, the
// crowds and the fans' tables, each the table its document title names. The form
// table has a choice of how many matches it counts above it.
#pragma once

#include <QPointer>

#include "views/ListViewEx.h"

class CSeasonData;
class QSpinBox;

class CRecordListView final : public CListViewEx {
  Q_OBJECT

 public:
  explicit CRecordListView(const CSeasonData* season, IViewDocument* doc = nullptr,
                           QWidget* parent = nullptr);

  void Fill(const ViewKey& key, const QString& dataTitle) override;
  // The form table over the last `matches` matches (3 .. 10).
  void SetFormLength(int matches);
  int FormLength() const { return m_formLength; }

 private:
  void ShowFormLengthChoice();

  const CSeasonData* m_season;
  ViewKey m_key;    // the view shown
  QString m_title;  // its data-view title
  int m_formLength;
  QPointer<QSpinBox> m_formChoice;
};
