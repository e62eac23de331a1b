// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/CrowdChart.h"

#include <algorithm>

#include "charts/ChartWords.h"
#include "text/Thousands.h"

namespace {

// Turns the counted home crowds into a bar chart with one group of bars per division.
// ComposeCrowdChart walks the divisions and pairs each with its title from GroupTitle, and Group
// makes the bars in the order ClubsByAverage gives, with the formatted average and a hover text of
// several lines. The label words come from Words(), and the crowds are only read.
std::string People(int64_t count) { return FormatThousands(count) + Words().people; }

// "最多 45,000人  7月7日(土) 対鹿島": the figure, the date and the visitors.
std::string MatchLine(const std::string& word, const CrowdMatch& crowd) {
  // A negative comp stands for no such match, so the match record is not read and the line ends in
  // a dash.
  if (crowd.comp < 0) return word + " -";
  const MatchRecord& m = crowd.match;
  return word + " " + People(m.attendance) + "  " + DateText(m.month, m.day, m.weekday) + " " +
         Words().versus + m.awayTeam;
}

std::string HoverText(const ClubCrowds& club) {
  return club.name + "\n" + Words().total + " " + People(club.total) + " (" +
         std::to_string(club.homeMatches) + Words().matches + ")\n" +
         MatchLine(Words().highest, club.highest) + "\n" + MatchLine(Words().lowest, club.lowest);
}

ChartBarGroup Group(const SeasonCrowds& crowds, int division, std::string title) {
  ChartBarGroup group{std::move(title), {}};
  for (const ClubCrowds* club : ClubsByAverage(crowds, division))
    group.bars.push_back(
        {club->name, static_cast<double>(club->average), People(club->average), HoverText(*club)});
  return group;
}

// "J1 ホーム平均観客数 (1st・2nd)" for a division of stages, "J2 ホーム平均観客数".
std::string GroupTitle(const SeasonCrowds& crowds, std::size_t k) {
  const std::vector<int>& comps = crowds.divisionComps[k];
  const std::string& first = crowds.compNames[comps.front()];
  // The division's name is the part before the first space: "J1 1st" gives "J1". Without a space,
  // substr(0, npos) keeps the whole name and no stage list follows.
  const std::size_t space = first.find(' ');
  std::string title = first.substr(0, space) + " " + Words().crowds;
  if (comps.size() < 2 || space == std::string::npos) return title;
  for (std::size_t c = 0; c < comps.size(); ++c) {
    const std::string& name = crowds.compNames[comps[c]];
    title += (c == 0 ? " (" : Words().stageJoin) + name.substr(name.find(' ') + 1);
  }
  return title + ")";
}

}  // namespace

std::vector<const ClubCrowds*> ClubsByAverage(const SeasonCrowds& crowds, int division) {
  // The pointers lead into crowds.clubs, so the result must not outlive crowds or a change to that
  // vector.
  std::vector<const ClubCrowds*> clubs;
  for (const ClubCrowds& club : crowds.clubs)
    if (club.division == division) clubs.push_back(&club);
  std::stable_sort(clubs.begin(), clubs.end(), [](const ClubCrowds* a, const ClubCrowds* b) {
    return a->average > b->average;
  });
  return clubs;
}

ChartModel ComposeCrowdChart(const SeasonCrowds& crowds, std::string title) {
  ChartModel model;
  model.title = std::move(title);
  // Index k must mean the same division in divisions and divisionComps, and divisionComps[k] must
  // not be empty, since GroupTitle takes its front.
  for (std::size_t k = 0; k < crowds.divisions.size(); ++k)
    model.groups.push_back(Group(crowds, crowds.divisions[k], GroupTitle(crowds, k)));
  const bool any = std::any_of(crowds.clubs.begin(), crowds.clubs.end(),
                               [](const ClubCrowds& club) { return club.homeMatches > 0; });
  if (!any) model.emptyText = Words().empty;
  return model;
}
