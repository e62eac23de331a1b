// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartTitles.h"

#include <string>

#include "season/Seasons.h"

ChartRequest ResolveChartTitle(std::string_view utf8Title) {
  const int year = LeadingSeason(utf8Title);
  if (year == 0) return {};
  const std::string title2001 = "2001" + std::string(utf8Title.substr(4));
  for (const ChartTitleEntry& entry : kChartTitles) {
    if (entry.title != title2001) continue;
    ChartRequest request = entry.request;
    request.year = year;
    return request;
  }
  return {};
}
