// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/CupRuns.h"

#include <algorithm>

#include "season/CupTies.h"
#include "text/ShiftJis.h"

namespace {

const std::string kIdeographicSpace = "\x81\x40";
const std::string kWon = "\x97\x44\x8f\x9f";               // 優勝
const std::string kRunnerUp = "\x8f\x80\x97\x44\x8f\x9f";  // 準優勝
const std::string kPassed = "\x8f\x9f\x97\x98";            // 勝利
const std::string kOut = "\x94\x73\x91\xde";               // 敗退
const std::string kTookPart = "\x8f\x6f\x8f\xea";          // 出場
// The words that name a play-off block: 入替, ＰＯ, 参入, PO.
const std::string kPlayOffWords[] = {"\x93\xfc\x91\xd6", "\x82\x6f\x82\x6e", "\x8e\x51\x93\xfc",
                                     "PO"};
// The stage up to its first space: "決勝" of "決勝 第２戦".
std::string FirstWord(const std::string& stage) {
  std::size_t end = stage.size();
  for (std::size_t at = 0; at < stage.size(); ++at) {
    if (stage[at] == ' ') {
      end = at;
      break;
    }
    if (stage.compare(at, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
      end = at;
      break;
    }
    if (sjis::IsLeadByte(static_cast<unsigned char>(stage[at]))) ++at;
  }
  return stage.substr(0, end);
}

bool IsPlayOff(const std::string& competition) {
  return std::any_of(std::begin(kPlayOffWords), std::end(kPlayOffWords),
                     [&](const std::string& word) {
                       return sjis::Find(competition, word) != std::string_view::npos;
                     });
}

bool Plays(const CupMatch& match, const std::string& name) {
  return match.homeTeam == name || match.awayTeam == name;
}

// Whether `name` won the block decided by its last match: the tie that match closes, else
// the match itself. A play-off level without a shoot-out goes to the higher-placed
// club, which the record lists at home in the deciding match.
bool WonBlock(const CupMatch& last, const std::optional<TieOutcome>& tie, const std::string& name,
              bool playOff) {
  const TieOutcome outcome = tie ? *tie : DecideTie({last});
  if (outcome.winner.empty()) return playOff && last.homeTeam == name;
  return outcome.winner == name;
}

}  // namespace

std::vector<CupRun> CupRunsOf(const std::vector<CupMatch>& cups, const std::string& name) {
  const std::vector<std::optional<TieOutcome>> ties =
      CupTies(cups, std::vector<bool>(cups.size(), true));
  std::vector<CupRun> runs;
  std::size_t begin = 0;
  while (begin < cups.size()) {
    std::size_t end = begin;
    while (end < cups.size() && cups[end].competition == cups[begin].competition) ++end;
    const CupMatch* lastOfClub = nullptr;
    for (std::size_t k = begin; k < end; ++k) {
      if (Plays(cups[k], name)) lastOfClub = &cups[k];
    }
    if (lastOfClub) {
      CupRun run{cups[begin].competition, FirstWord(lastOfClub->stage), false};
      const CupMatch& last = cups[end - 1];
      if (lastOfClub == &last) {
        run.final = true;
        run.won = WonBlock(last, ties[end - 1], name, IsPlayOff(run.competition));
      }
      runs.push_back(std::move(run));
    }
    begin = end;
  }
  return runs;
}

std::string CupRunText(const CupRun& run) {
  const bool playOff = IsPlayOff(run.competition);
  if (run.final) return run.won ? (playOff ? kPassed : kWon) : (playOff ? kOut : kRunnerUp);
  return run.stage.empty() ? kTookPart : run.stage;
}
