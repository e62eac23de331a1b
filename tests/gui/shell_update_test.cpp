// SPDX-License-Identifier: GPL-3.0-or-later
// ﾌｧｲﾙ → 記録の更新 and 記録ファイルの取り込み in the running program: the season being
// played is updated from the address in the settings file or from picked files, its
// open windows are computed again on the same store, and a box says what changed.
#include <QAction>
#include <QMenu>
#include <QProgressDialog>
#include <QSignalSpy>
#include <filesystem>

#include "season/SeasonData.h"
#include "season/SeasonLibrary.h"
#include "shell/CommandIds.h"
#include "shell/UpdateCommands.h"
#include "shell_fixture.h"
#include "support/RecordCopy.h"
#include "support/RecordServer.h"

namespace {

using namespace recordcopy;

// Drives the running program through both record updates and checks the message box, the settings
// file, the season store and the titles of open windows. Start() links the shipped data and writes
// the address of the local server into the settings, and Run() triggers a command and waits for
// updateEnded, so the checks after it see a finished update. Files to be served must be registered
// before Run(), since the server answers 404 for the rest, and picked names must be queued in
// m_ui.openNameLists before an import.
QString U(const char* text) { return QString::fromUtf8(text); }

// Has to agree with the Season=2026/27 line that Start() writes; otherwise FirstMatch() would look
// into a season the update does not touch.
constexpr SeasonKey kPlayed{2026, true};

struct ShellUpdate : ShellTest {
  // Each test's updates in a data home of its own.
  ShellUpdate() : m_dataHome(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit());
  }
  // The environment outlives the fixture, so the folder saved by the constructor is put back for
  // the next test in this process.
  ~ShellUpdate() override { qputenv("XDG_DATA_HOME", m_dataHome); }
  void Start() {
    ASSERT_TRUE(QFile::link(KELVORA_SOURCE_DIR "/Data", m_dir.filePath("Data")));
    // [Update] comes last so that the lines in m_updateLines, appended at the end, still belong to
    // it.
    WriteSettings("[Settings]\nEasyHelpView=0\nSeason=2026/27\n[Update]\nUrl=" +
                  server.Template().toUtf8() + "\n" + m_updateLines);
    ASSERT_TRUE(ShellTest::Start());
  }
  bool Run(int command) {
    // The spy is connected before the command is triggered, so an update that ends inside
    // Trigger() is still counted. In that case wait() would sit out its 60 seconds for a second
    // signal, hence the look at count() first.
    QSignalSpy ended(CUpdateCommands::Of(*Frame()), &CUpdateCommands::updateEnded);
    Trigger(command);
    EXPECT_TRUE(ended.count() == 1 || ended.wait(60000));
    return !ended.isEmpty() && ended.front().front().toBool();
  }
  void OpenItem(const QString& text) {
    for (QAction* item : Frame()->findChildren<QAction*>()) {
      if (item->text() == text) return item->trigger();
    }
    ADD_FAILURE() << "no item " << text.toStdString();
  }
  // Looks the season up in the library on each call, so the same expression shows the match before
  // and after an update.
  const MatchRecord FirstMatch() const { return g_pSeasonLibrary->Get(kPlayed)->GetMatch(0, 0, 0); }

  // More lines of the [Update] section for the next Start().
  void WriteSettingsLater(const QByteArray& lines) { m_updateLines = lines; }

  QByteArray m_dataHome;
  QByteArray m_updateLines;
  RecordServer server;
};

TEST_F(ShellUpdate, TheFileMenuOffersBothUpdatesAfterClose) {
  Start();
  QStringList texts;
  for (QAction* item : Frame()->findChild<QMenu*>("fileMenu")->actions()) texts << item->text();
  EXPECT_EQ(texts.mid(0, 5), (QStringList{U("閉じる(&C)"), "", U("記録の更新(&U)..."),
                                          U("記録ファイルの取り込み(&I)..."), ""}));
}

TEST_F(ShellUpdate, AnUpdateFromTheRecordRefreshesTheSeasonsStoreAndSaysWhatChanged) {
  server.Serve("csv_timestamp.csv", {Reply::kWhole,
                                     "file,date\n../docs/csv/26-27_allmatch_result-J1.csv,1\n"
                                     "../docs/csv/26-27_allmatch_result-J2.csv,1\n"
                                     "../docs/csv/26-27_allmatch_result-J3.csv,1\n"});
  server.Serve(kJ1File,
               {Reply::kWhole, QByteArray::fromStdString(WithResults(ShippedRecord(kJ1File), 12))});
  // J2 and J3 are served just as shipped, so the 12 results in the message can come from J1 alone.
  for (const char* file : {kJ2File, "26-27_allmatch_result-J3.csv"}) {
    server.Serve(file, {Reply::kWhole, QByteArray::fromStdString(ShippedRecord(file))});
  }
  Start();
  const CSeasonData* store = g_pSeasonLibrary->Get(kPlayed);
  EXPECT_EQ(FirstMatch().minutes, 0);
  OpenItem(U("2026/27J1順位表"));
  const QStringList before = ChildTitles();

  EXPECT_TRUE(Run(Cmd::kFileUpdateRecords));
  EXPECT_EQ(m_ui.messages.back(), U("12 試合の結果を追加しました"));
  EXPECT_EQ(g_pSeasonLibrary->Get(kPlayed), store);  // the windows' store, read again
  EXPECT_EQ(FirstMatch().homeGoals, 2);
  EXPECT_EQ(FirstMatch().minutes, 90);
  EXPECT_TRUE(ReadSettings().contains("Stamp.26-27_allmatch_result-J1.csv=1"));
  Idle();
  ASSERT_EQ(ChildTitles().size(), 1);
  EXPECT_NE(ChildTitles(), before);  // the open window counted again
  EXPECT_TRUE(ChildTitles()[0].contains(U("第2節"))) << ChildTitles()[0].toStdString();

  EXPECT_TRUE(Run(Cmd::kFileUpdateRecords));  // the stamps tell nothing changed
  EXPECT_EQ(m_ui.messages.back(), U("記録に新しい結果はありません"));
  // Counted over both runs: the list is fetched each time, which makes 2, while J1 stays at the 1
  // request of the first run because its stamp already matches.
  EXPECT_EQ(server.Requested().count("csv_timestamp.csv"), 2);
  EXPECT_EQ(server.Requested().count(kJ1File), 1);
}

TEST_F(ShellUpdate, PickedFilesAreTakenInAndAFailingOneChangesNothing) {
  // Starts with a stamp for J1 as a download leaves it, so that the end of the test can see the
  // import empty it.
  WriteSettingsLater("Stamp.26-27_allmatch_result-J1.csv=1\n");
  Start();
  TempDir picked;
  const std::string bad = picked.WriteFile(
      kJ1File, WithRow(ShippedRecord(kJ1File), 0, [](auto& f) { f[6] = "ＸＹＺ"; }));
  m_ui.openNameLists.push_back({QString::fromStdString(bad)});
  EXPECT_FALSE(Run(Cmd::kFileImportRecords));
  EXPECT_TRUE(m_ui.messages.back().contains(U("unknown club ＸＹＺ")));
  EXPECT_EQ(FirstMatch().minutes, 0);

  const std::string good = picked.WriteFile(kJ1File, WithResults(ShippedRecord(kJ1File), 3));
  m_ui.openNameLists.push_back({QString::fromStdString(good)});
  EXPECT_TRUE(Run(Cmd::kFileImportRecords));
  EXPECT_EQ(m_ui.messages.back(), U("3 試合の結果を追加しました"));
  EXPECT_EQ(FirstMatch().homeGoals, 2);
  // The newline straight after the equals sign is the point: it proves that the old value 1 is
  // gone, not merely that the key exists.
  EXPECT_TRUE(ReadSettings().contains("Stamp.26-27_allmatch_result-J1.csv=\n"));
}

}  // namespace
