// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own words of the charts as Shift-JIS bytes, so that they join the
// data's club names in one encoding (converted once, on first use).
#pragma once

#include <string>

struct ChartWords {
  std::string month, day;              // 月 日
  std::string placeAfter;              // 位
  std::string points;                  // 勝点
  std::string notPlayed;               // 未消化
  std::string noMatch;                 // 試合なし
  std::string placeAxis;               // 順位
  std::string roundAxis;               // 節
  std::string people;                  // 人
  std::string empty;                   // 表示する試合がありません
  std::string total, highest, lowest;  // 総数 最多 最少
  std::string matches;                 // 試合
  std::string versus;                  // 対
  std::string crowds, stageJoin;       // ホーム平均観客数, the ・ between stage names
};

const ChartWords& Words();

// "7月7日(土)", "3位", "勝点 24" in Shift-JIS.
std::string DateText(int month, int day, const std::string& weekday);
std::string PlaceText(int place);
std::string PointsText(int points);
