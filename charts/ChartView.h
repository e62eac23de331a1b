// SPDX-License-Identifier: GPL-3.0-or-later
// The view of a chart window: the chart its document title names, composed from the
// season store when the window opens.
#pragma once

#include "charts/ChartTitles.h"
#include "charts/ChartWidget.h"

class IViewDocument;
class CSeasonData;

class CChartView final : public CChartWidget {
  Q_OBJECT

 public:
  CChartView(const CSeasonData* season, IViewDocument* doc, QWidget* parent = nullptr);

  Q_INVOKABLE void OnInitialUpdate();
  // Composes the chart of `utf8Title` (a chart without a document; an empty chart
  // without a store).
  void ShowChart(const QString& utf8Title);
  // Composes the chart `request` titled `utf8Title`.
  void ShowChart(const ChartRequest& request, const QString& utf8Title);
  // Composes it again from the store, after the as-of date changed; a highlighted
  // club stays highlighted.
  Q_INVOKABLE void Recompute();

 private:
  const CSeasonData* m_season;
  IViewDocument* m_doc;
};

// The factory of the chart template.
QWidget* CreateChartView(QObject* doc, QWidget* parent);
