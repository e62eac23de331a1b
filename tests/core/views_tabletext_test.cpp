// SPDX-License-Identifier: GPL-3.0-or-later
// Copy text and CSV of a list table: display order, whole unpadded cells, quoting, and
// the data's own bytes in the Shift-JIS export.
#include <gtest/gtest.h>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/FixedTable.h"
#include "support/RecordingPlatform.h"
#include "text/Csv.h"
#include "views/SeasonTables.h"
#include "views/TableText.h"

namespace {

using testtext::Sjis;

// 仙台 with its 台 (0x91 0xE4) and a name whose trail byte is a backslash: 表 (0x95 0x5C).
FixedTable SmallTable() {
  return FixedTable({{"順位", 5}, {"チーム名", 8}, {"観客数", 8}},
                    {{"  1", Sjis("仙台"), " 12,345"},
                     {"  2",
                      "\x95\x5C"
                      "a,b",
                      "1"},
                     {" ", "say \"hi\"\r\nnext", "\t2"}});
}

TEST(TableRowsToGive, SelectedRowsAscendingOrEveryRow) {
  EXPECT_EQ(RowsToGive({2, 0, 2, 7, -1}, 3), (std::vector<int>{0, 2}));
  EXPECT_EQ(RowsToGive({}, 3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(RowsToGive({9}, 3), (std::vector<int>{0, 1, 2}));  // nothing valid: all
  EXPECT_TRUE(RowsToGive({}, 0).empty());
}

TEST(TableCopyText, HeaderThenRowsWithWholeUnpaddedCells) {
  const FixedTable table = SmallTable();
  EXPECT_EQ(TableCopyText(table, {0, 2}),
            "順位\tチーム名\t観客数\n"
            "1\t仙台\t12,345\n"
            "\tsay \"hi\"  next\t 2\n");
  EXPECT_EQ(TableCopyText(table, {}), "順位\tチーム名\t観客数\n");
}

TEST(TableCsv, QuotesByRfc4180) {
  std::string out;
  AppendCsvRecord(out, {"plain", "a,b", "say \"hi\"", "two\nlines", "cr\r", ""});
  EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\",\r\n");
}

TEST(TableCsv, Utf8WithBomConvertsTheCells) {
  const FixedTable table = SmallTable();
  EXPECT_EQ(TableCsv(table, {0, 1}, CsvEncoding::kUtf8WithBom, ColumnTitles(table)),
            "\xEF\xBB\xBF順位,チーム名,観客数\r\n"
            "1,仙台,\"12,345\"\r\n"
            "2,\"表a,b\",1\r\n");
}

TEST(TableCsv, ShiftJisKeepsTheDataBytes) {
  // 0x81 0x60 decodes to a wave dash that would not encode back the same way; an
  // undecodable pair (0x85 0x40) must survive too.
  const FixedTable table({{"x", 1}}, {{"\x81\x60\x85\x40"},
                                      {"\x95\x5C"
                                       "\"q\""}});
  EXPECT_EQ(TableCsv(table, {0, 1}, CsvEncoding::kShiftJis, {Sjis("名")}),
            Sjis("名") + "\r\n\x81\x60\x85\x40\r\n\"\x95\x5C\"\"q\"\"\"\r\n");
}

TEST(TableCopyText, StandingsOfTheLatestRoundInDisplayOrder) {
  RecordingPlatform platform({2001, 12, 31});
  CMessageWnd reporter;
  const CSeasonData season(&reporter, KELVORA_SOURCE_DIR);
  auto table = MakeTableForTitle("2001J11st順位表", &season);
  ASSERT_GE(table->RowCount(), 16);
  std::vector<int> latest;
  for (int row = 0; row < 16; ++row) latest.push_back(row);
  const std::string text = TableCopyText(*table, latest);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
  EXPECT_EQ(
      text.substr(0, text.find('\n')),
      "節\t順位\tチーム名\t試合数\t勝数\t引分数\t負数\t勝点\t総得点\t総失点\t得失点差\tH勝数\t"
      "H引分数\tH負数\tA勝数\tA引分数\tA負数\t区分");
  const std::size_t first = text.find('\n') + 1;
  EXPECT_EQ(text.substr(first, text.find('\n', first) - first),
            "15\t1\t磐田\t15\t13\t1\t1\t36\t32\t12\t20\t8\t0\t0\t5\t1\t1\tステージ優勝");
  // After a header click the copy follows the sorted rows.
  table->SortByColumn(9);
  const std::string sorted = TableCopyText(*table, {0});
  const std::string line = sorted.substr(sorted.find('\n') + 1);
  const std::size_t nameStart = line.find('\t', line.find('\t') + 1) + 1;
  EXPECT_EQ(line.substr(nameStart, line.find('\t', nameStart) - nameStart),
            testtext::Utf8(table->Cell(0, 2)));
}

}  // namespace
