// SPDX-License-Identifier: GPL-3.0-or-later
// kelvora-export view: the same cells as the view, as UTF-8, after the same clicks.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"
#include "views/SeasonTables.h"

namespace {

// Checks that the kelvora-export program prints the same table as the application's view. Export
// runs the built program on a temporary season folder and captures its output; Expected builds the
// same table in this process from the same folder and applies the same sort clicks. The tests
// compare the two texts, then check the exit status for bad arguments.
struct MiniSeasonDir : TempBaseDir {
  MiniSeasonDir() { fixture::WriteMiniSeason(*this); }
};

class ViewExportTest : public ::testing::Test {
 protected:
  // Runs kelvora-export of this build with `args`; returns its exit status.
  int Export(const std::string& args, std::string& out) {
    // The program is found relative to the running test binary: up two levels from /proc/self/exe,
    // then into tools/export. It must be built before these tests run.
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string binary =
        (self.parent_path().parent_path() / "tools/export/kelvora-export").string();
    const std::string outFile = m_base.Path() + "/out.tsv";
    const int status = std::system((binary + " --base " + m_base.Path() + " --today 2001-12-31 " +
                                    args + " >" + outFile + " 2>/dev/null")
                                       .c_str());
    std::stringstream text;
    text << std::ifstream(outFile).rdbuf();
    out = text.str();
    // std::system returns a wait status, not an exit code, so it has to be unpacked; -1 stands for
    // a program that did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The header line and rows that the view's table holds after `clicks`.
  std::string Expected(const std::string& title, std::initializer_list<int> clicks) {
    // The same day as --today in Export, so both sides work from one date.
    RecordingPlatform platform({2001, 12, 31});
    CMessageWnd reporter;
    const CSeasonData season(&reporter, m_base.Path());
    const std::unique_ptr<CListTable> table = MakeTableForTitle(title, &season);
    // Clicks are replayed in order, since an earlier sort can affect the result of a later one.
    for (int column : clicks) table->SortByColumn(column);
    std::string text;
    for (int column = 0; column < table->ColumnCount(); ++column)
      text += (column ? "\t" : "") + std::string(table->Columns()[column].title);
    text += "\n";
    for (int row = 0; row < table->RowCount(); ++row) {
      for (int column = 0; column < table->ColumnCount(); ++column)
        text += (column ? "\t" : "") + testtext::Utf8(table->Cell(row, column));
      text += "\n";
    }
    return text;
  }

  MiniSeasonDir m_base;
};

TEST_F(ViewExportTest, PrintsTheViewsCellsAfterTheClicks) {
  std::string out;
  ASSERT_EQ(Export("view 2001J11st対戦表", out), 0);
  EXPECT_EQ(out, Expected("2001J11st対戦表", {}));
  ASSERT_EQ(Export("view 2001J11st順位表 --sort 10 --sort 2", out), 0);
  EXPECT_EQ(out, Expected("2001J11st順位表", {10, 2}));
  ASSERT_EQ(Export("view TOTOの予想リスト --sort 7", out), 0);
  EXPECT_EQ(out, Expected("TOTOの予想リスト", {7}));
  EXPECT_NE(out.find("\t\xc3\x97\n"), std::string::npos);  // ×
  ASSERT_EQ(Export("view 2001TOTOの配当 --sort 1", out), 0);
  // No clicks are expected although --sort 1 was passed: sorting the payout table by that column
  // leaves its rows as they were.
  EXPECT_EQ(out, Expected("2001TOTOの配当", {}));
}

TEST_F(ViewExportTest, RefusesUnknownTitlesAndColumns) {
  std::string out;
  // Exit status 2 is required for an unknown title, a column out of range, a missing or negative
  // column and a stray argument.
  EXPECT_EQ(Export("view 2001J3対戦表", out), 2);
  EXPECT_EQ(Export("view 2001J2対戦表 --sort 13", out), 2);
  EXPECT_EQ(Export("view 2001J2対戦表 --sort", out), 2);
  EXPECT_EQ(Export("view 2001J2対戦表 --sort -1", out), 2);
  EXPECT_EQ(Export("view 2001J2対戦表 6", out), 2);
}

}  // namespace
