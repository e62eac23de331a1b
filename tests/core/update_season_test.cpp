// SPDX-License-Identifier: GPL-3.0-or-later
// Updating the season being played from newer copies of the record.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "support/RecordCopy.h"
#include "text/Utf8.h"
#include "update/RecordStamps.h"
#include "update/SeasonUpdate.h"

namespace {

namespace fs = std::filesystem;
using namespace recordcopy;

// Tests the update of a season's files from newer copies of the match record. PrepareSeasonUpdate
// reads a season folder and record files and returns the new file bytes with counts of what
// changed; WriteSeasonUpdate then puts those bytes in a folder, which a later prepare can use as
// its starting point. The tests compare bytes, counts and messages, and check that bad or
// oversized input is refused with a std::runtime_error. The reading of record time stamps is
// covered at the end.
constexpr SeasonKey kPlayed{2026, true};

// The pointer refers into update.files, so it is valid only while that update lives. A missing
// name gives nullptr, which the leftover-file test relies on.
const SeasonFileBytes* Find(const SeasonUpdate& update, const std::string& name) {
  for (const SeasonFileBytes& file : update.files) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

// Maps each file name to its bytes, so two folders compare regardless of directory order. A folder
// that does not exist counts as empty.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadText(entry.path());
  }
  return files;
}

TEST(SeasonUpdateTest, RecordFilesAreTheSeasonsCompetitionFiles) {
  EXPECT_EQ(RecordFilesOf(kPlayed),
            (std::vector<std::string>{kJ1File, kJ2File, "26-27_allmatch_result-J3.csv"}));
  EXPECT_EQ(
      RecordFilesOf(SeasonKey{2005, false}),
      (std::vector<std::string>{"2005_allmatch_result-J1.csv", "2005_allmatch_result-J2.csv"}));
  // A season without known record files gives an empty list, not an error.
  EXPECT_TRUE(RecordFilesOf(SeasonKey{2031, false}).empty());
}

// Results added to a copy of the record become the match file's results, every other
// file of the season stays byte for byte, and the written season reads back unchanged.
TEST(SeasonUpdateTest, NewerRecordAddsItsResultsAndKeepsTheOtherFiles) {
  const SeasonBase base;
  const SeasonUpdate update = PrepareSeasonUpdate(
      base.DataFolder(), kPlayed, {{kJ1File, WithResults(ShippedRecord(kJ1File), 12)}});
  EXPECT_EQ(update.counts, (UpdateCounts{12, 0, 0}));
  EXPECT_EQ(UpdateMessage(update.counts), "12 試合の結果を追加しました");

  const std::map<std::string, std::string> shipped = FolderFiles(base.DataFolder());
  // Equal sizes rule out missing or extra files; the loop then compares contents, and at() throws
  // if an update file has no shipped counterpart.
  ASSERT_EQ(update.files.size(), shipped.size());
  for (const SeasonFileBytes& file : update.files) {
    if (file.name == "2026-27J1Match.txt") continue;
    EXPECT_EQ(file.bytes, shipped.at(file.name)) << file.name;
  }
  const std::string j1 = Cp932ToUtf8(Find(update, "2026-27J1Match.txt")->bytes);
  // The two searches pin consecutive round headers: the last field is 1 for round 1, whose matches
  // now have results, and 0 for round 2.
  EXPECT_NE(j1.find("[*]\r\n1;0;1;0;1;\r\n"), std::string::npos);  // round 1 done
  EXPECT_NE(j1.find("[*]\r\n1;0;2;0;0;\r\n"), std::string::npos);
  EXPECT_NE(j1.find("8;7;金;19;25;横浜FM;鹿島;MUFG;;0;;;;2;1;90;0;0;0;1;2026;\r\n"),
            std::string::npos);
  EXPECT_NE(j1.find("8;15;土;18;30;清水;横浜FM;アイスタ;;0;;;;0;0;0;0;0;0;0;2026;\r\n"),
            std::string::npos);

  WriteSeasonUpdate(base.UpdatesFolder(), update);
  // The same record applied to the folder just written must find nothing to do. Zero counts alone
  // would not show that the bytes are stable, so the match file is compared as well.
  const SeasonUpdate again = PrepareSeasonUpdate(
      base.UpdatesFolder(), kPlayed, {{kJ1File, WithResults(ShippedRecord(kJ1File), 12)}});
  EXPECT_EQ(again.counts, UpdateCounts{});
  EXPECT_EQ(UpdateMessage(again.counts), "記録に新しい結果はありません");
  EXPECT_EQ(FolderFiles(base.UpdatesFolder()).at("2026-27J1Match.txt"),
            Find(again, "2026-27J1Match.txt")->bytes);
}

TEST(SeasonUpdateTest, CorrectedResultsAndMovedFixturesAreCountedApart) {
  const SeasonBase base;
  // The starting point is a written update with three results, so the record below can differ from
  // it in three separate ways.
  WriteSeasonUpdate(base.UpdatesFolder(),
                    PrepareSeasonUpdate(base.DataFolder(), kPlayed,
                                        {{kJ1File, WithResults(ShippedRecord(kJ1File), 3)}}));
  std::string record = WithResults(ShippedRecord(kJ1File), 4);  // one more played
  // Overwrites the first row's score with 0-0. That match already had a result in the updates
  // folder, so it counts as corrected and not as added.
  record = WithResults(record, 1, "0", "0");                    // the first result corrected
  record = WithRow(record, 379, [](std::vector<std::string>& fields) {
    fields[kDate] = "2027/06/13";  // the last fixture moved a week on
  });
  const SeasonUpdate update =
      PrepareSeasonUpdate(base.UpdatesFolder(), kPlayed, {{kJ1File, record}});
  EXPECT_EQ(update.counts, (UpdateCounts{1, 1, 1}));
  const std::string description = Find(update, "2026-27Season.txt")->bytes;
  // The season's last day follows the moved fixture, from 20270606 to 20270613; the first day
  // stays.
  EXPECT_NE(description.find("\r\nSEASON;2026/27;2026-27;20260807;20270613;0;\r\n"),
            std::string::npos);
  EXPECT_EQ(UpdateMessage(update.counts),
            "1 試合の結果を追加しました。1 試合の結果を訂正しました。1 試合の日程を変更しました");
}

// One refused input: what labels the case in failure output, name and bytes form the record file,
// and says is a piece of text the error message must contain.
struct BadRecord {
  const char* what;
  std::string name;
  std::string bytes;
  const char* says;
};

// A file that fails a check changes nothing and the message says why.
TEST(SeasonUpdateTest, AFileFailingACheckIsRefusedWithWhy) {
  const std::string j1 = ShippedRecord(kJ1File);
  // Each case starts from a good record and breaks one thing, so the expected message can come
  // from one check. The shoot-out case first sets a 1-1 draw, leaving the shoot-out figures
  // themselves as the reason for refusal. The wrong-season case keeps good bytes and changes the
  // file name alone.
  const BadRecord cases[] = {
      {"cut off inside a row", kJ1File, j1.substr(0, j1.size() / 2) + "\n", "fields"},
      {"a round one match short", kJ1File,
       [&] {
         std::vector<std::string> lines = Split(j1, '\n');
         // The remaining rows are still well formed, so it takes a check across rows, not one on
         // fields, to notice the gap.
         lines.erase(lines.begin() + 5);
         return Join(lines, '\n') + "\n";
       }(),
       "round 2 has 10 matches"},
      {"a club the season does not have", kJ1File,
       WithRow(j1, 0, [](std::vector<std::string>& f) { f[6] = "ＸＹＺ"; }), "unknown club ＸＹＺ"},
      {"half a score", kJ1File, WithRow(j1, 0, [](std::vector<std::string>& f) { f[7] = "1"; }),
       "half a score"},
      {"a shoot-out in a league without one", kJ1File,
       WithRow(WithResults(j1, 1, "1", "1"), 0,
               [](std::vector<std::string>& f) { f[11] = "4", f[12] = "3"; }),
       "a shoot-out in a season without it"},
      {"no date", kJ1File, WithRow(j1, 3, [](std::vector<std::string>& f) { f[1] = "8月"; }),
       "not a date"},
      {"another season's file", "2025_allmatch_result-J1.csv", j1, "記録のファイルではありません"},
      {"over 16 MiB", kJ1File, std::string(kMaxRecordFileBytes + 1, ','), "16 MiB"},
  };
  const SeasonBase base;
  for (const BadRecord& bad : cases) {
    try {
      PrepareSeasonUpdate(base.DataFolder(), kPlayed, {{bad.name, bad.bytes}});
      // Reached only if nothing was thrown. An exception not derived from std::runtime_error is
      // not caught here and fails the whole test.
      ADD_FAILURE() << bad.what << ": taken";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos)
          << bad.what << ": " << error.what();
    }
  }
}

// A description with LF line ends, and a temporary file a cut-off write left, are read
// as they are: the span is widened all the same and the leftover is no season file.
TEST(SeasonUpdateTest, LfLineEndsAndLeftoversOfAWriteAreTakenAsTheyAre) {
  const SeasonBase base;
  // Replaces the description with one that uses LF and ends on 20270606, a week before the date
  // given to the last fixture below.
  base.WriteFile("Data/2026-27Season.txt", "SEASON;2026/27;2026-27;20260807;20270606;0;\n");
  base.WriteFile("Data/2026-27J1Match.txt.kelvora-tmp-Ab12Cd", "half a file");
  std::string record = ShippedRecord(kJ1File);
  record = WithRow(record, 379, [](std::vector<std::string>& f) { f[kDate] = "2027/06/13"; });
  const SeasonUpdate update = PrepareSeasonUpdate(base.DataFolder(), kPlayed, {{kJ1File, record}});
  // Both points show in one comparison: the last day has moved to 20270613 and the line end is
  // still LF, not CR LF.
  EXPECT_EQ(Find(update, "2026-27Season.txt")->bytes,
            "SEASON;2026/27;2026-27;20260807;20270613;0;\n");
  EXPECT_EQ(Find(update, "2026-27J1Match.txt.kelvora-tmp-Ab12Cd"), nullptr);
}

TEST(SeasonUpdateTest, AnUpdateOver64MiBIsRefused) {
  const SeasonBase base;
  // Each file is exactly at the 16 MiB limit for one file, so that check lets it through; five
  // together make 80 MiB and exceed the 64 MiB total.
  const std::string big(kMaxRecordFileBytes, ',');
  const std::vector<RecordFile> records(5, RecordFile{kJ1File, big});
  EXPECT_THROW(
      {
        try {
          PrepareSeasonUpdate(base.DataFolder(), kPlayed, records);
        } catch (const std::runtime_error& error) {
          EXPECT_NE(std::string(error.what()).find("64 MiB"), std::string::npos);
          // Thrown again so that EXPECT_THROW sees the exception after its message has been
          // checked.
          throw;
        }
      },
      std::runtime_error);
}

TEST(SeasonUpdateTest, AFolderThatCannotBeMadeKeepsEverythingAndSaysWhere) {
  const SeasonBase base;
  const SeasonUpdate update = PrepareSeasonUpdate(
      base.DataFolder(), kPlayed, {{kJ1File, WithResults(ShippedRecord(kJ1File), 2)}});
  // A regular file stands where a parent directory is needed, so blocked/Data cannot be created.
  // The file must keep its contents after the failed write.
  const std::string blocked = base.WriteFile("blocked", "a file where the folder would go");
  EXPECT_THROW(WriteSeasonUpdate(blocked + "/Data", update), std::runtime_error);
  EXPECT_EQ(ReadText(blocked), "a file where the folder would go");
}

TEST(SeasonUpdateTest, StampsNameEachFileByItsLastPathPart) {
  // The directory part of the first name is dropped, while the stamp text is kept as it stands,
  // with its fraction and zone. An unexpected header or an empty text throws.
  const std::map<std::string, std::string> stamps = ReadRecordStamps(
      "file,date\n"
      "../docs/csv/26-27_allmatch_result-J1.csv,2026-12-13 01:21:02.347783+09:00\n"
      "csv_timestamp.csv,2026-12-13 01:22:00+09:00\n");
  EXPECT_EQ(stamps, (std::map<std::string, std::string>{
                        {"26-27_allmatch_result-J1.csv", "2026-12-13 01:21:02.347783+09:00"},
                        {"csv_timestamp.csv", "2026-12-13 01:22:00+09:00"}}));
  EXPECT_THROW(ReadRecordStamps("name,when\nx,y\n"), std::runtime_error);
  EXPECT_THROW(ReadRecordStamps(""), std::runtime_error);
}

}  // namespace
