// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartTitles.h"

#include "season/Seasons.h"

ChartRequest ResolveChartTitle(std::string_view utf8Title) {
  for (const ChartTitleEntry& entry : kChartTitles) {
    if (const int year = SeasonOfText(utf8Title, entry.title))
      return {entry.request.metric, entry.request.scope, year};
  }
  return {};
}
