// SPDX-License-Identifier: GPL-3.0-or-later
// Record updates over HTTP against a server of the test's own on this machine: a newer
// copy of the season's files, a file cut short, a file failing a check, a response that
// stalls (cancelled, or timed out), a redirect away from HTTPS and a file too large.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <filesystem>
#include <map>

#include "season/DataFolder.h"
#include "support/RecordCopy.h"
#include "support/RecordServer.h"
#include "update/RecordUpdater.h"
#include "update/SeasonUpdate.h"

namespace {

using namespace recordcopy;

// Each test puts replies on the local server, runs the updater once or more through Run(), and
// checks the outcome, the requests the server saw and the updates folder. The stamps table is
// asked for first and decides which record files follow. Stamps returned by one run can be handed
// to the next as already known, which is how the tests tell a full fetch from a partial one.
// Refused, cancelled and stalled runs must leave the updates folder uncreated.
QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// The J1 stamp is the one that varies; J2 and J3 keep theirs, so a changed table marks J1 alone as
// newer. The table names files with a folder path, while the server offers them under their bare
// names.
QByteArray Stamps(const char* j1Stamp) {
  return QByteArray("file,date\n../docs/csv/26-27_allmatch_result-J1.csv,") + j1Stamp +
         "\n../docs/csv/26-27_allmatch_result-J2.csv,2026-12-13 01:00:00+09:00\n"
         "../docs/csv/26-27_allmatch_result-J3.csv,2026-12-13 01:00:00+09:00\n";
}

class UpdateFetchTest : public ::testing::Test {
 protected:
  // The folder setting lives outside the fixture, so the destructor clears it again; otherwise a
  // later test would still look in this fixture's folder.
  UpdateFetchTest() { SetUpdatedRecordsFolder(base.UpdatesFolder()); }
  ~UpdateFetchTest() override { SetUpdatedRecordsFolder({}); }

  void ServeSeason(QByteArray j1) {
    server.Serve("csv_timestamp.csv", {Reply::kWhole, Stamps("2026-12-13 01:00:00+09:00")});
    server.Serve(kJ1File, {Reply::kWhole, std::move(j1)});
    server.Serve(kJ2File, {Reply::kWhole, Bytes(ShippedRecord(kJ2File))});
    const char* j3 = "26-27_allmatch_result-J3.csv";
    server.Serve(j3, {Reply::kWhole, Bytes(ShippedRecord(j3))});
  }

  // The spy is set up before Start() because the run may finish inside that call. In that case the
  // count is already 1 and waiting for another signal would run the full 60000 ms and fail.
  UpdateOutcome Run(const RecordStamps& known = {}, const QString& urlTemplate = {}) {
    QSignalSpy finished(&updater, &CRecordUpdater::finished);
    updater.Start(SeasonKey{2026, true}, urlTemplate.isEmpty() ? server.Template() : urlTemplate,
                  known);
    EXPECT_TRUE(finished.count() == 1 || finished.wait(60000));
    return updater.Outcome();
  }

  bool NothingWritten() const { return !std::filesystem::exists(base.UpdatesFolder()); }

  // The order of these members matters: the updater is built from the paths of base, and it is
  // destroyed first, while the server and the folder still exist.
  SeasonBase base;
  RecordServer server;
  CRecordUpdater updater{{base.Path(), base.UpdatesFolder()}};
};

TEST_F(UpdateFetchTest, ANewerCopyIsFetchedConvertedAndOnlyChangedFilesAreFetchedAgain) {
  ServeSeason(Bytes(WithResults(ShippedRecord(kJ1File), 12)));
  const UpdateOutcome first = Run();
  EXPECT_TRUE(first.ok && first.written);
  EXPECT_EQ(first.message, QString::fromUtf8("12 試合の結果を追加しました"));
  EXPECT_EQ(server.Requested(),
            (QStringList{"csv_timestamp.csv", kJ1File, kJ2File, "26-27_allmatch_result-J3.csv"}));
  EXPECT_EQ(first.stamps.size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(base.UpdatesFolder() + "/2026-27J1Match.txt"));

  // With the stamps of the first run known, the table is fetched and nothing else: 4 requests
  // before, 5 now.
  const UpdateOutcome same = Run(first.stamps);
  EXPECT_TRUE(same.ok);
  EXPECT_FALSE(same.written);
  EXPECT_EQ(same.message, QString::fromUtf8("記録に新しい結果はありません"));
  EXPECT_EQ(server.Requested().size(), 5);

  server.Serve("csv_timestamp.csv", {Reply::kWhole, Stamps("2026-12-19 01:00:00+09:00")});
  server.Serve(kJ1File, {Reply::kWhole, Bytes(WithResults(ShippedRecord(kJ1File), 15))});
  // The known stamps are still those of the first run, so the new J1 date differs. The file now
  // has 15 results against the 12 already stored, which makes 3 added.
  const UpdateOutcome newer = Run(first.stamps);
  EXPECT_EQ(newer.message, QString::fromUtf8("3 試合の結果を追加しました"));
  // Skips the 4 requests of the first run and the 1 of the second.
  EXPECT_EQ(server.Requested().mid(5), (QStringList{"csv_timestamp.csv", kJ1File}));
  // The outcome carries the stamp of the file fetched in this run, not those of the unchanged
  // files.
  EXPECT_EQ(newer.stamps, (RecordStamps{{kJ1File, "2026-12-19 01:00:00+09:00"}}));
}

// One reply for the J1 file, and a part of the message it must lead to.
struct Refused {
  const char* what;
  Served j1;
  const char* says;
};

TEST_F(UpdateFetchTest, ABadOrMissingFileChangesNothingAndSaysWhy) {
  const std::string j1 = ShippedRecord(kJ1File);
  // The last body is one byte longer than kMaxRecordFileBytes, the smallest size over the limit.
  const Refused cases[] = {
      {"cut short", {Reply::kCut, Bytes(j1)}, "26-27_allmatch_result-J1.csv"},
      {"failing a check",
       {Reply::kWhole, Bytes(WithRow(j1, 0, [](std::vector<std::string>& f) { f[6] = "ＸＹＺ"; }))},
       "unknown club ＸＹＺ"},
      {"redirected to plain HTTP", {Reply::kRedirectToHttp, {}}, "https でない転送先"},
      {"over 16 MiB", {Reply::kWhole, QByteArray(kMaxRecordFileBytes + 1, ',')}, "16 MiB"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    ServeSeason({});
    // Replaces the empty J1 reply that ServeSeason just set, while the stamps table and the other
    // two files stay good.
    server.Serve(kJ1File, c.j1);
    const UpdateOutcome outcome = Run();
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.says)))
        << outcome.message.toStdString();
    EXPECT_TRUE(NothingWritten());
  }
  server.Serve("csv_timestamp.csv", {});  // no stamps table
  const UpdateOutcome empty = Run();
  EXPECT_TRUE(empty.message.contains("csv_timestamp.csv")) << empty.message.toStdString();
  server.Forget("csv_timestamp.csv");  // 404
  const UpdateOutcome missing = Run();
  EXPECT_TRUE(missing.message.contains("csv_timestamp.csv")) << missing.message.toStdString();
  const UpdateOutcome unsafe = Run({}, "http://example.org/{file}");
  EXPECT_TRUE(unsafe.message.contains(QString::fromUtf8("https でないアドレス")));
  EXPECT_TRUE(NothingWritten());
}

TEST_F(UpdateFetchTest, AStalledResponseIsCancelledOrTimesOutWithNothingChanged) {
  ServeSeason({});
  server.Serve(kJ1File, {Reply::kStall, Bytes(ShippedRecord(kJ1File))});
  // Cancelling when the J1 request reaches the server makes the cancel fall in the middle of a
  // run, after the stamps table has been read.
  server.onRequest = [this](const QString& path) {
    if (path.endsWith(kJ1File)) updater.Cancel();
  };
  const UpdateOutcome cancelled = Run();
  EXPECT_FALSE(cancelled.ok);
  EXPECT_TRUE(cancelled.message.contains(QString::fromUtf8("取り消しました")));
  EXPECT_TRUE(NothingWritten());

  // Without this the second run would be cancelled as well and would not reach its time limit.
  server.onRequest = nullptr;
  // The limit has to run out before Run() gives up waiting for the finished signal.
  updater.Fetch().SetStallTimeout(300);
  const UpdateOutcome stalled = Run();
  EXPECT_TRUE(stalled.message.contains(QString::fromUtf8("時間切れ")))
      << stalled.message.toStdString();
  EXPECT_TRUE(NothingWritten());
}

}  // namespace
