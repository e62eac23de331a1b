// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartView.h"

#include "charts/SeasonCharts.h"
#include "platform/Platform.h"
#include "season/SeasonData.h"
#include "season/SeasonLibrary.h"
#include "shell/KelvoraDoc.h"

CChartView::CChartView(const CSeasonData* season, CKelvoraDoc* doc, QWidget* parent)
    : CChartWidget(parent), m_season(season), m_doc(doc) {
  setObjectName("chartView");
}

void CChartView::OnInitialUpdate() { ShowChart(m_doc ? m_doc->GetTitle() : QString()); }

void CChartView::ShowChart(const QString& utf8Title) {
  WaitCursor wait;
  const std::string title = utf8Title.toStdString();
  const ChartRequest request = ResolveChartTitle(title);
  m_season = SeasonStoreFor(request.season, m_season);  // the season of the title
  SetModel(m_season ? ComposeSeasonChart(*m_season, request, title.c_str()) : ChartModel{});
  if (m_doc)
    m_doc->SetCaptionMark(QString::fromStdString(m_season ? ChartNote(*m_season, request) : ""));
}

void CChartView::Recompute() {
  const int highlighted = Highlighted();
  const std::string club = highlighted >= 0 ? Model().series[highlighted].name : std::string();
  ShowChart(Title());
  for (int s = 0; s < static_cast<int>(Model().series.size()); ++s)
    if (!club.empty() && Model().series[s].name == club) SetHighlighted(s);
}

QWidget* CreateChartView(CKelvoraDoc* doc, QWidget* parent) {
  return new CChartView(g_pSeasonData, doc, parent);
}
