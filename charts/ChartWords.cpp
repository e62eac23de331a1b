// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartWords.h"

#include "text/Utf8.h"

// Holds the charts' fixed words in Shift-JIS and joins them with numbers into short labels. The
// words are converted on the first call of Words() and kept until the program ends, so references
// to them stay valid.
const ChartWords& Words() {
  static const ChartWords words = [] {
    ChartWords w;
    w.month = Utf8ToCp932("月");
    w.day = Utf8ToCp932("日");
    w.placeAfter = Utf8ToCp932("位");
    w.points = Utf8ToCp932("勝点");
    w.notPlayed = Utf8ToCp932("未消化");
    w.noMatch = Utf8ToCp932("試合なし");
    w.placeAxis = Utf8ToCp932("順位");
    w.roundAxis = Utf8ToCp932("節");
    w.people = Utf8ToCp932("人");
    w.empty = Utf8ToCp932("表示する試合がありません");
    w.total = Utf8ToCp932("総数");
    w.highest = Utf8ToCp932("最多");
    w.lowest = Utf8ToCp932("最少");
    w.matches = Utf8ToCp932("試合");
    w.versus = Utf8ToCp932("対");
    w.crowds = Utf8ToCp932("ホーム平均観客数");
    w.stageJoin = Utf8ToCp932("・");
    return w;
  }();
  return words;
}

// `weekday` is joined byte for byte, so it must already be Shift-JIS. Without one the brackets go
// too: 7, 7 and "" give "7月7日".
std::string DateText(int month, int day, const std::string& weekday) {
  std::string text = std::to_string(month) + Words().month + std::to_string(day) + Words().day;
  return weekday.empty() ? text : text + "(" + weekday + ")";
}

std::string PlaceText(int place) { return std::to_string(place) + Words().placeAfter; }

std::string PointsText(int points) { return Words().points + " " + std::to_string(points); }
