# SPDX-License-Identifier: GPL-3.0-or-later
# charts/: the season charts, composed in the core and painted by their widgets.
list(APPEND KELVORA_CORE_SOURCES
  charts/ChartGeometry.cpp
  charts/ChartPalette.cpp
  charts/ChartTitles.cpp
  charts/ChartWords.cpp
  charts/ClubRounds.cpp
  charts/CrowdChart.cpp
  charts/LineCharts.cpp
  charts/SeasonCharts.cpp
  charts/StackChart.cpp
  charts/ZoneBands.cpp
)
list(APPEND KELVORA_UI_SOURCES
  charts/ChartFiles.cpp
  charts/ChartPainter.cpp
  charts/ChartPrinting.cpp
  charts/ChartView.cpp
  charts/ChartWidget.cpp
  charts/PortableSvg.cpp
)
