// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartView.h"

#include "charts/SeasonCharts.h"
#include "platform/Platform.h"
#include "season/SeasonData.h"
#include "season/SeasonLibrary.h"
#include "views/ViewDocument.h"

// Turns a document's key, or a bare title where there is no document, into a chart and hands it to
// the base widget. Both ways end in the ShowChart that takes a request: it picks the season's
// store, composes the model and marks the document's caption. Recompute runs the same path again
// and carries the highlight across.
CChartView::CChartView(const CSeasonData* season, IViewDocument* doc, QWidget* parent)
    : CChartWidget(parent), m_season(season), m_doc(doc) {
  setObjectName("chartView");
}

void CChartView::OnInitialUpdate() {
  if (m_doc) {
    ShowChart(ChartOfKey(m_doc->Key()), m_doc->DataTitle());
  } else {
    ShowChart(QString());
  }
}

void CChartView::ShowChart(const QString& utf8Title) {
  ShowChart(ResolveChartTitle(utf8Title.toStdString()), utf8Title);
}

void CChartView::ShowChart(const ChartRequest& request, const QString& utf8Title) {
  WaitCursor wait;
  const std::string title = utf8Title.toStdString();
  m_season = SeasonStoreFor(request.season, m_season);  // the season of the title
  SetModel(m_season ? ComposeSeasonChart(*m_season, request, title.c_str()) : ChartModel{});
  if (m_doc)
    m_doc->SetCaptionMark(QString::fromStdString(m_season ? ChartNote(*m_season, request) : ""));
}

void CChartView::Recompute() {
  const int highlighted = Highlighted();
  // The name is copied before ShowChart, because SetModel replaces the series and clears the
  // highlight.
  const std::string club = highlighted >= 0 ? Model().series[highlighted].name : std::string();
  if (m_doc) {
    ShowChart(ChartOfKey(m_doc->Key()), m_doc->DataTitle());
  } else {
    ShowChart(Title());
  }
  // The club is sought by name, since its index may differ in the new model; if it is gone,
  // nothing stays highlighted.
  for (int s = 0; s < static_cast<int>(Model().series.size()); ++s)
    if (!club.empty() && Model().series[s].name == club) SetHighlighted(s);
}

QWidget* CreateChartView(QObject* doc, QWidget* parent) {
  return new CChartView(g_pSeasonData, ViewDocumentOf(doc), parent);
}
