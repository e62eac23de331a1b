// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartTitles.h"

ChartRequest ResolveChartTitle(std::string_view utf8Title) {
  for (const ChartTitleEntry& entry : kChartTitles)
    if (entry.title == utf8Title) return entry.request;
  return {};
}
