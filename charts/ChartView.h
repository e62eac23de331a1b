// SPDX-License-Identifier: GPL-3.0-or-later
// The view of a chart window: the chart its document title names, composed from the
// season store when the window opens.
#pragma once

#include "charts/ChartWidget.h"

class CKelvoraDoc;
class CSeasonData;

class CChartView final : public CChartWidget {
  Q_OBJECT

 public:
  CChartView(const CSeasonData* season, CKelvoraDoc* doc, QWidget* parent = nullptr);

  Q_INVOKABLE void OnInitialUpdate();
  // Composes the chart of `utf8Title` (an empty chart without a store).
  void ShowChart(const QString& utf8Title);
  // Composes it again from the store, after the as-of date changed; a highlighted
  // club stays highlighted.
  Q_INVOKABLE void Recompute();

 private:
  const CSeasonData* m_season;
  CKelvoraDoc* m_doc;
};

// The factory of the chart template.
QWidget* CreateChartView(CKelvoraDoc* doc, QWidget* parent);
