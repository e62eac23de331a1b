// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ClubSeasonRows.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "season/Crowds.h"
#include "season/SeasonData.h"
#include "season/SeasonOverview.h"
#include "season/Standings.h"
#include "text/Thousands.h"
#include "views/CellText.h"
#include "views/RecordText.h"

namespace {

// Gathers one club's league and cup matches of a season and lays them out as a table seen from
// that club's side. ClubMatches and ClubCupMatches collect the rows and mark, against a counting
// date, which ones have a result to show; ClubOutcome condenses the season into one text. The
// table holds its own copies of all three. League rows come first and cup rows after them, so a
// row number below m_matches.size() is a league match and the others are offset by that size.
enum Column {
  kComp,
  kRound,
  kDate,
  kWeekday,
  kSide,
  kOpponent,
  kScore,
  kResult,
  kRank,
  kCrowd,
  kStadium
};

// The entries stand in the order of the Column enum, whose values are used directly as cell
// columns.
const std::vector<ListColumn>& ClubColumns() {
  static const std::vector<ListColumn> columns = {{"大会", 7},
                                                  {"節", 3},
                                                  {"日付", 6},
                                                  {"曜", 3},
                                                  {"H/A", 4},
                                                  {"相手", 8},
                                                  {"スコア", 7, CellAlign::kCenter},
                                                  {"結果", 5, CellAlign::kCenter},
                                                  {"順位", 5},
                                                  {"観客数", 8, CellAlign::kRight},
                                                  {"スタジアム", 10}};
  return columns;
}

// "V" after a V-goal, "PK" after a shoot-out.
const char* DecisionMark(const ClubResult& result) {
  if (result.decision == Decision::kVgoal) return "V";
  return result.decision == Decision::kPenalties ? "PK" : "";
}

bool IsHome(const ClubMatch& m, const std::string& club) { return m.match.homeTeam == club; }

// Sums up the matches added to it. `vWins` and `pkWins` are parts of `wins`, and `pkLosses` of
// `losses`, so `played` is always wins + draws + losses.
struct Record {
  int played = 0, wins = 0, vWins = 0, pkWins = 0, draws = 0, losses = 0, pkLosses = 0, points = 0;
  int64_t goalsFor = 0, goalsAgainst = 0;  // sums of int32 scores need 64 bits

  void Add(const ClubMatch& match, const ClubResult& r) {
    ++played;
    goalsFor += r.goalsFor;
    goalsAgainst += r.goalsAgainst;
    // Each match brings the points rules of its own competition, so matches under different rules
    // can be added to one record.
    points += PointsOf(r, match.points);
    const bool penalties = r.decision == Decision::kPenalties;
    if (r.Won()) {
      ++wins;
      vWins += r.decision == Decision::kVgoal ? 1 : 0;
      pkWins += penalties ? 1 : 0;
    } else if (r.Lost()) {
      ++losses;
      pkLosses += penalties ? 1 : 0;
    } else {
      ++draws;
    }
  }

  // "10勝(うちV勝2) 3分 2敗", "10勝(うちV勝2 PK勝1) 0分 8敗(うちPK負1)".
  std::string Text() const {
    std::string winsOf;
    if (vWins) winsOf += Sjis("V勝") + CellPrintf("%d", vWins);
    // The space is added only behind a V-goal part; with neither part the string stays empty and
    // Within leaves out the brackets.
    if (pkWins) winsOf += (winsOf.empty() ? "" : " ") + Sjis("PK勝") + CellPrintf("%d", pkWins);
    return CellPrintf("%d", wins) + Sjis("勝") + Within(winsOf) + " " + CellPrintf("%d", draws) +
           Sjis("分") + " " + CellPrintf("%d", losses) + Sjis("敗") +
           Within(pkLosses ? Sjis("PK負") + CellPrintf("%d", pkLosses) : std::string());
  }

 private:
  static std::string Within(const std::string& parts) {
    return parts.empty() ? parts : Sjis("(うち") + parts + ")";
  }
};

}  // namespace

std::vector<ClubChoice> ClubChoices(const CSeasonData& store) {
  std::vector<ClubChoice> choices;
  for (int division : store.GetSeason().Divisions()) {
    for (int k = 0; k < store.GetTeamCount(division); ++k) {
      choices.push_back({store.GetTeam(division, k).name, division});
    }
  }
  return choices;
}

std::vector<ClubMatch> ClubMatches(const CSeasonData& store, const std::string& club) {
  // Uses the counting date the store is set to; the other overload serves any date.
  return ClubMatches(store, club, store.GetCountingDate());
}

std::vector<ClubMatch> ClubMatches(const CSeasonData& store, const std::string& club,
                                   const CountingDate& date) {
  std::vector<ClubMatch> matches;
  for (const ClubChoice& choice : ClubChoices(store)) {
    if (choice.name != club) continue;
    const SeasonDescription& season = store.GetSeason();
    for (int comp : season.CompetitionsOf(choice.division)) {
      for (int s = 0; s < store.GetMatchSlotCount(comp); ++s) {
        const MatchRecord m = store.GetMatchAt(comp, s);
        if (m.homeTeam != club && m.awayTeam != club) continue;
        // Matches that do not count yet are kept with a false flag, so the table can still show
        // them as fixtures.
        matches.push_back({comp, m, date.Counts(m), season.ShortName(comp),
                           season.competitions[comp].rules.points});
      }
    }
    // The name is taken from the first division that lists it, so no match is gathered twice.
    break;
  }
  // The pair puts dated matches (false) before undated ones (true), then orders by day. The sort
  // is stable, so matches of the same day keep the order of their competitions and slots.
  std::stable_sort(matches.begin(), matches.end(), [&date](const ClubMatch& a, const ClubMatch& b) {
    // A match without a fixed day comes last.
    return std::pair(a.match.month == 0, date.DayOf(a.match)) <
           std::pair(b.match.month == 0, date.DayOf(b.match));
  });
  return matches;
}

std::vector<CupRow> ClubCupMatches(const CSeasonData& store, const std::string& club,
                                   const CountingDate& date) {
  std::vector<CupRow> rows;
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    // The rows keep the store's order, on which ClubOutcome relies to find a club's last match in
    // each cup.
    CupMatch match = store.GetCupMatch(k);
    if (match.homeTeam != club && match.awayTeam != club) continue;
    const bool played = date.Reached(match.month, match.day);
    rows.push_back({std::move(match), played});
  }
  return rows;
}

std::string ClubOutcome(const CSeasonData& store, const std::string& club,
                        const std::vector<CupRow>& cups, const CountingDate& date) {
  std::vector<std::string> parts;
  std::vector<std::string> won;
  for (const OverviewLine& line : SeasonOutcomes(store, date)) {
    if (line.club != club) continue;
    // A cup line is held back as a win, to be matched with the cup's rows below; the other lines
    // go straight into the text.
    if (line.view == OverviewView::kCups) {
      won.push_back(line.scope);
      continue;
    }
    parts.push_back(line.scope + " " + line.item);
  }
  // Each cup: the stage of the club's last match played, or its win.
  for (std::size_t k = 0; k < cups.size(); ++k) {
    const CupMatch& m = cups[k].match;
    // A row is its cup's last when the next one belongs to another competition, which requires the
    // rows of a cup to stand together. For cups A, A, B these are the second and third rows.
    const bool last = k + 1 == cups.size() || cups[k + 1].match.competition != m.competition;
    if (!last || !cups[k].played) continue;
    const bool winner = std::find(won.begin(), won.end(), m.competition) != won.end();
    parts.push_back(m.competition + " " + (winner ? Sjis("優勝") : m.stage));
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "  ") + part;
  return text;
}

CClubSeasonTable::CClubSeasonTable(std::string club, std::vector<ClubMatch> matches,
                                   std::vector<CupRow> cups, std::string outcome)
    : CListTable(ClubColumns()),
      m_club(std::move(club)),
      m_matches(std::move(matches)),
      m_cups(std::move(cups)),
      m_outcome(std::move(outcome)) {
  // The rows must exist before FillRows, which takes its range from RowCount().
  ResetRows(static_cast<int>(m_matches.size() + m_cups.size()));
  FillRows();
}

// A cup match from the club's side: its result by goals, level ones by the shoot-out.
void CClubSeasonTable::FillCupRow(int row, const CupRow& cup) {
  const CupMatch& m = cup.match;
  const bool home = m.homeTeam == m_club;
  SetCell(row, kComp, m.competition);
  SetCell(row, kRound, m.stage.empty() ? " " : m.stage);
  SetCell(row, kDate, MonthDayText(m.month, m.day));
  SetCell(row, kWeekday, m.weekday);
  SetCell(row, kSide, home ? "H" : "A");
  SetCell(row, kOpponent, home ? m.awayTeam : m.homeTeam);
  SetCell(row, kStadium, m.stadium);
  // A match the date has not reached shows only its fixture; score, result and crowd are not
  // filled in.
  if (!cup.played) return;
  // Goals and shoot-out are turned to the club's side. For an away club, 1-1 with a shoot-out of
  // 4-5 becomes 1, 1, 5, 4 and a decision by penalties; equal shoot-out numbers mean there was
  // none.
  ClubResult result{home ? m.homeGoals : m.awayGoals, home ? m.awayGoals : m.homeGoals,
                    home ? m.homePenalties : m.awayPenalties,
                    home ? m.awayPenalties : m.homePenalties,
                    m.homePenalties != m.awayPenalties ? Decision::kPenalties : Decision::kRegular};
  SetCell(row, kScore, CupScore(m));
  SetCell(row, kResult, ResultMark(result) + DecisionMark(result));
  SetCell(row, kCrowd, FormatThousands(m.attendance));
}

void CClubSeasonTable::FillRows() {
  const int league = static_cast<int>(m_matches.size());
  // Cup rows start at `league`, so the offset is taken off to index m_cups.
  for (int i = league; i < RowCount(); ++i) FillCupRow(i, m_cups[i - league]);
  for (int i = 0; i < league; ++i) {
    const ClubMatch& c = m_matches[i];
    const MatchRecord& m = c.match;
    const bool home = IsHome(c, m_club);
    SetCell(i, kComp, c.compName);
    SetCell(i, kRound, PaddedNumber(m.roundNo, 2));
    SetCell(i, kDate, m.month != 0 ? MonthDayText(m.month, m.day) : cellmark::kUndecided);
    SetCell(i, kWeekday, m.weekday);
    SetCell(i, kSide, home ? "H" : "A");
    SetCell(i, kOpponent, home ? m.awayTeam : m.homeTeam);
    SetCell(i, kStadium, m.stadium);
    // Everything below depends on the result, so a match that does not count yet ends here with
    // its fixture cells only.
    if (!c.counted) continue;
    const ClubResult result = ResultFor(m, m_club);
    SetCell(i, kScore, ClubScore(result));
    SetCell(i, kResult, ResultMark(result) + DecisionMark(result));
    // The record holds a rank for each side; the one shown is the club's own.
    SetCell(i, kRank, PaddedNumber(home ? m.homeRank : m.awayRank, 2));
    SetCell(i, kCrowd, FormatThousands(m.attendance));
  }
}

// The season reads in date order only.
void CClubSeasonTable::SortByColumn(int) { FillRows(); }

CellLinks CClubSeasonTable::LinksAt(int row, int column) const {
  if (row < 0 || row >= RowCount()) return {};
  // A cup row links only from its opponent cell. League rows link to the opponent from that column
  // and to the match itself from every other one.
  if (row >= static_cast<int>(m_matches.size())) {
    const CupMatch& cup = m_cups[row - m_matches.size()].match;
    if (column != kOpponent) return {};
    return {cup.homeTeam == m_club ? cup.awayTeam : cup.homeTeam};
  }
  const MatchRecord& m = m_matches[row].match;
  if (column == kOpponent) return {IsHome(m_matches[row], m_club) ? m.awayTeam : m.homeTeam, {}};
  // The match is identified by competition, round and both teams rather than by its row.
  return {{}, {{m_matches[row].comp, m.roundNo, m.homeTeam, m.awayTeam, {}}}};
}

// Makes the five lines of text about the season: overall record, home and away, goals, crowds and
// form, and outcome. The figures come from counted league matches alone; cup matches enter only
// through m_outcome. The goal difference carries its sign, such as +12 or -3.
std::vector<std::string> CClubSeasonTable::Summary() const {
  Record all, home, away;
  int64_t crowd = 0;
  std::string lastResults;
  std::vector<std::string> marks;
  int unbeaten = 0, longest = 0;
  for (const ClubMatch& c : m_matches) {
    if (!c.counted) continue;
    const ClubResult result = ResultFor(c.match, m_club);
    all.Add(c, result);
    (IsHome(c, m_club) ? home : away).Add(c, result);
    // Only home crowds are added, to match the division by home.played below.
    if (IsHome(c, m_club)) crowd += c.match.attendance;
    marks.push_back(ResultMark(result));
    // A draw keeps the run going and a loss resets it. Win, draw, loss, win, win, win counts 1, 2,
    // 0, 1, 2, 3, so the longest run is 3.
    unbeaten = result.Lost() ? 0 : unbeaten + 1;
    longest = std::max(longest, unbeaten);
  }
  // With 8 marks the loop starts at index 3 and takes the last five, in the order of m_matches;
  // with five or fewer it takes them all. The size test also keeps the unsigned subtraction from
  // wrapping around.
  for (std::size_t k = marks.size() > 5 ? marks.size() - 5 : 0; k < marks.size(); ++k) {
    lastResults += marks[k];
  }
  const std::string games = Sjis("試合");
  return {Sjis("通算 ") + CellPrintf("%d", all.played) + games + " " + all.Text() +
              Sjis("  勝点 ") + CellPrintf("%d", all.points),
          Sjis("ホーム ") + home.Text() + Sjis("  アウェイ ") + away.Text(),
          Sjis("総得点 ") + CellPrintf("%lld", static_cast<long long>(all.goalsFor)) +
              Sjis("  総失点 ") + CellPrintf("%lld", static_cast<long long>(all.goalsAgainst)) +
              Sjis("  得失点差 ") +
              CellPrintf("%+lld", static_cast<long long>(all.goalsFor - all.goalsAgainst)),
          Sjis("ホーム平均観客数 ") +
              FormatThousands(static_cast<int>(AverageOf(crowd, home.played))) +
              Sjis("人  最近5試合 ") + lastResults + Sjis("  最長不敗 ") +
              CellPrintf("%d", longest) + games,
          Sjis("シーズン ") + (m_outcome.empty() ? Sjis("未定") : m_outcome)};
}
