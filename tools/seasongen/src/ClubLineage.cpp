// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClubLineage.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "DataFiles.h"

namespace {

// The record's renames (its notes), old spelling to the next one. Clubs that are not
// the same stay apart even where the names look alike: 横浜Ｆ (the Flügels) is not
// 横浜FC, 栃木Ｃ is not 栃木SC, and J-22 and the U-23 sides are clubs of their own.
// グルージャ盛岡 became いわてグルージャ盛岡 in 2019, which the record writes 盛岡, 岩手.
// That one is not among the notes' renames; the matches bear it out: 盛岡's last J3
// season (2018) and 岩手's first (2019) follow each other on the same home ground
// (いわスタ), and the two names never share a season.
const std::pair<const char*, const char*> kRenames[] = {
    {"Ｖ川崎", "東京Ｖ"}, {"平塚", "湘南"},     {"市原", "千葉"},   {"横浜M", "横浜FM"},
    {"草津", "群馬"},     {"Ｆ東京", "FC東京"}, {"栃木", "栃木SC"}, {"盛岡", "岩手"}};

struct Span {
  std::size_t first = 0;  // season indexes
  std::size_t last = 0;
};

}  // namespace

std::string ClubOf(std::string name) {
  for (bool renamed = true; renamed;) {
    renamed = false;
    for (const auto& [from, to] : kRenames) {
      if (name == from) {
        name = to;
        renamed = true;
      }
    }
  }
  return name;
}

std::string ClubLineageText(const std::vector<const SeasonFacts*>& seasons) {
  std::map<std::string, Span> spans;  // by spelling
  for (std::size_t k = 0; k < seasons.size(); ++k) {
    for (const CompetitionFacts& comp : seasons[k]->competitions) {
      for (const ClubFacts& club : comp.clubs) {
        const auto [it, added] = spans.try_emplace(club.name, Span{k, k});
        it->second.last = k;
      }
    }
  }
  for (const auto& [from, to] : kRenames) {
    if (!spans.contains(from) || !spans.contains(to) || spans[from].last >= spans[to].first) {
      throw std::runtime_error(std::string("the rename ") + from + " > " + to +
                               " does not fit the record");
    }
  }
  std::vector<std::pair<std::string, std::string>> rows;  // club, spelling
  for (const auto& [name, span] : spans) rows.emplace_back(ClubOf(name), name);
  std::ranges::sort(rows, [&](const auto& a, const auto& b) {
    return std::tie(a.first, spans[a.second].first) < std::tie(b.first, spans[b.second].first);
  });
  std::string text =
      "// クラブの系譜: 各年度の対戦表の略称と、それが指すクラブ。\n"
      "// 書式: クラブ;略称;最初の年度;最後の年度;\n"
      "//   クラブは最後の年度の略称で表す。略称の変わったクラブは略称ごとに1行\n"
      "//   (Ｖ川崎 → 東京Ｖ など)。年度はファイル名の年度 (2026-27)。\n"
      "//   別のクラブはまとめない: 横浜Ｆ と 横浜FC、栃木Ｃ と 栃木SC、J-22 と\n"
      "//   23歳以下のチーム (Ｃ大23、Ｇ大23、Ｆ東23) はそれぞれ別のクラブ。\n" +
      RecordCredit();
  for (const auto& [club, name] : rows) {
    const Span& span = spans[name];
    text += club + ";" + name + ";" + seasons[span.first]->stem + ";" + seasons[span.last]->stem +
            ";\n";
  }
  return text;
}
