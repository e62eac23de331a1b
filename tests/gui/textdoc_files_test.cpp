// SPDX-License-Identifier: GPL-3.0-or-later
// Open, save, the save question, New, drops and failures of text documents.
#include <sys/resource.h>
#include <unistd.h>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <csignal>

#include "platform/FileIo.h"
#include "shell/DataTitles.h"
#include "shell/DocTemplate.h"
#include "support/WithoutFileRights.h"
#include "textdoc_fixture.h"

namespace {

// Takes text documents through their whole life in the running program: opened by command, call or
// drop, edited, saved, and closed with or without the save question. Each test puts its files into
// m_dir, queues the answers a dialog will need in m_ui (answers, openNames, saveNames) before the
// step that asks, and then compares the bytes on disk, the messages collected and the modified
// flag. A failed or cancelled save must leave both the old file and the edited window as they
// were.
QString U(const char* text) { return QString::fromUtf8(text); }

TEST_F(TextDocTest, OpenAndSaveGiveBackEveryByte) {
  // Covers both line ends, a missing final end, an empty file and bytes that decode to no
  // character. The 27 is the full length of its literal, so the lead byte 0x82 without a trail
  // byte stands both before a line end and as the very last byte.
  const std::string cases[] = {
      "line\r\nline\r\n",
      "line\nline\n",
      "\x93\xFA\x96\x7B\r\nno final line end",
      std::string("bad \x80\xA0\xFF \x85\x40 lone lead \x82\r\n\x82\xA0\x82", 27),
      "",
  };
  ASSERT_TRUE(Start());
  int n = 0;
  for (const std::string& bytes : cases) {
    // Each case gets a new name because the earlier windows stay open, and opening a path that is
    // already open would only activate its window.
    const QString name = QString("case%1.txt").arg(++n);
    WriteFile(name, bytes);
    ASSERT_TRUE(Files().OpenDocumentFile(Path(name))) << n;
    EXPECT_FALSE(Active()->GetDocument()->IsModified());
    WriteFile(name, "overwritten");  // the save must write, not just leave the file alone
    Trigger(Cmd::kFileSave);
    EXPECT_EQ(ReadFile(name), bytes) << n;
    EXPECT_TRUE(m_ui.messages.isEmpty()) << m_ui.messages.join("|").toStdString();
  }
}

TEST_F(TextDocTest, EditedSaveUsesTheFileLineEnds) {
  WriteFile("lf.txt", "one\ntwo\n");
  WriteFile("crlf.txt", "one\r\ntwo");
  ASSERT_TRUE(Start());
  Files().OpenDocumentFile(Path("lf.txt"));
  // The file ends in a line end, so the text lands on the empty last line. The typed break is
  // saved as LF like the others, and no end is added after the 4.
  AppendText(U("三\n4"));
  EXPECT_TRUE(Active()->GetDocument()->IsModified());
  Trigger(Cmd::kFileSave);
  EXPECT_EQ(ReadFile("lf.txt"), "one\ntwo\n\x8E\x4F\n4");
  EXPECT_FALSE(Active()->GetDocument()->IsModified());

  Files().OpenDocumentFile(Path("crlf.txt"));
  // Here the last line had no end; the typed break becomes CRLF, taken from the single line end
  // the file has.
  AppendText("\nthree");
  Trigger(Cmd::kFileSave);
  EXPECT_EQ(ReadFile("crlf.txt"), "one\r\ntwo\r\nthree");
}

TEST_F(TextDocTest, CancelInTheSaveQuestionKeepsAWindowOpen) {
  WriteFile("memo.txt", "memo\n");
  ASSERT_TRUE(Start());
  Files().OpenDocumentFile(Path("memo.txt"));
  AppendText("more");
  // Queued before close(), since the question is asked while the window is closing.
  m_ui.answers = {QMessageBox::Cancel};
  Active()->close();
  Idle();
  ASSERT_EQ(Children().size(), 1);
  EXPECT_EQ(m_ui.questions, QStringList{U("memo.txt への変更を保存しますか?")});

  m_ui.answers = {QMessageBox::No};
  Active()->close();
  Idle();
  EXPECT_TRUE(Children().isEmpty());
  EXPECT_EQ(ReadFile("memo.txt"), "memo\n");
}

TEST_F(TextDocTest, CancelStopsClosingTheMainWindowAndYesSavesUnderANewName) {
  ASSERT_TRUE(Start());
  Trigger(Cmd::kJ2Standings);
  Trigger(Cmd::kFileNew);
  AppendText("draft");
  m_ui.answers = {QMessageBox::Cancel};
  EXPECT_FALSE(Frame()->close());
  // Both the standings and the draft are still there: a Cancel stops the closing before the first
  // window is gone.
  EXPECT_EQ(Children().size(), 2);
  EXPECT_EQ(m_ui.questions.size(), 1);  // the data view asks nothing

  // The draft has no file yet, so a Yes leads on to the question for a name, and both answers must
  // be waiting.
  m_ui.answers = {QMessageBox::Yes};
  m_ui.saveNames = {Path("draft.txt")};
  EXPECT_TRUE(Frame()->close());
  EXPECT_EQ(ReadFile("draft.txt"), "draft");
}

TEST_F(TextDocTest, SaveOfANewDocumentAsksForANameAndTakesIt) {
  ASSERT_TRUE(Start());
  Trigger(Cmd::kFileNew);
  Trigger(Cmd::kFileNew);
  EXPECT_EQ(ChildTitles(), (QStringList{"Kelvor1", "Kelvor2"}));
  AppendText("x");
  Trigger(Cmd::kFileSave);  // no name given: nothing written, still modified
  EXPECT_TRUE(Active()->GetDocument()->IsModified());
  m_ui.saveNames = {Path("named.txt")};
  Trigger(Cmd::kFileSave);
  EXPECT_EQ(ReadFile("named.txt"), "x");
  EXPECT_EQ(Active()->windowTitle(), "named.txt");
  EXPECT_EQ(Files().RecentFiles().Entries().front(), Path("named.txt").toStdString());
}

TEST_F(TextDocTest, FileNamedLikeADataViewOpensAsText) {
  WriteFile(U(DataTitle::kJ1FirstMatches), "\x83\x65\x83\x4C\x83\x58\x83\x67\r\n");  // テキスト
  ASSERT_TRUE(Start());
  // The name is exactly the title of a data view, so a lookup by title alone would open that view;
  // the template's resource id below shows that the text template was chosen.
  m_ui.openNames = {Path(U(DataTitle::kJ1FirstMatches))};
  Trigger(Cmd::kFileOpen);
  ASSERT_NE(ActiveView(), nullptr);
  EXPECT_EQ(Active()->GetDocument()->GetDocTemplate()->GetResourceId(), Res::kText);
  EXPECT_EQ(ActiveView()->toPlainText(), U("テキスト\n"));
  EXPECT_EQ(Active()->windowTitle(), U(DataTitle::kJ1FirstMatches));
}

TEST_F(TextDocTest, FileDroppedOnTheMainWindowOpensAsText) {
  WriteFile("scores.odd-ext", "1-0\n");
  ASSERT_TRUE(Start());
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(Path("scores.odd-ext"))});
  mime.setText(QUrl::fromLocalFile(Path("scores.odd-ext")).toString());  // as file managers do
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Frame(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Frame(), &drop);
  ASSERT_NE(ActiveView(), nullptr);
  EXPECT_EQ(Active()->windowTitle(), "scores.odd-ext");
  EXPECT_EQ(ActiveView()->toPlainText(), "1-0\n");

  // The same file again activates its window instead of opening a second one.
  QCoreApplication::sendEvent(Frame(), &drop);
  EXPECT_EQ(Children().size(), 1);
  // One use after two drops: only the first read the file, the second just activated its window. A
  // depth of 0 means that the wait cursor was also taken back.
  EXPECT_EQ(m_platform.waitCursorUses, 1);
  EXPECT_EQ(m_platform.waitDepth, 0);

  // A text window does not paste the names of files dropped on it.
  QWidget* viewport = ActiveView()->viewport();
  QDragEnterEvent enterView(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &enterView);
  QDropEvent onView(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &onView);
  // The dropped data carries the file's address as text too, which a Qt text edit would insert by
  // default, so unchanged contents prove that the view declines it.
  EXPECT_EQ(ActiveView()->toPlainText(), "1-0\n");
}

TEST_F(TextDocTest, UnreadableOrTooLargeFileIsReportedAndLeavesNoWindow) {
  QFile big(Path("big.txt"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // One byte over the limit is the smallest size that must be refused; resize() gets there without
  // writing the contents.
  ASSERT_TRUE(big.resize(kMaxTextFileBytes + 1));
  big.close();
  QDir(m_dir.path()).mkdir("folder.txt");
  ASSERT_TRUE(Start());
  for (const char* name : {"missing.txt", "big.txt", "folder.txt"}) {
    // Cleared in each round so that the count of 1 below holds for each file by itself.
    m_ui.messages.clear();
    EXPECT_EQ(Files().OpenDocumentFile(Path(name)), nullptr) << name;
    Idle();
    EXPECT_TRUE(Children().isEmpty()) << name;
    ASSERT_EQ(m_ui.messages.size(), 1) << name;
    EXPECT_TRUE(
        m_ui.messages[0].startsWith(Path(name) + "\n" + U("ファイル を読み出し出来ません.")))
        << m_ui.messages[0].toStdString();
  }
  // Messages still hold the last round only, so folder.txt has to stay the last name in the loop.
  EXPECT_TRUE(m_ui.messages[0].contains(U("通常のファイルではありません")));
}

TEST_F(TextDocTest, TextWithoutAShiftJisCodeIsNotSaved) {
  WriteFile("a.txt", "a\n");
  ASSERT_TRUE(Start());
  Files().OpenDocumentFile(Path("a.txt"));
  AppendText(U("☃"));
  Trigger(Cmd::kFileSave);
  EXPECT_EQ(ReadFile("a.txt"), "a\n");
  ASSERT_EQ(m_ui.messages.size(), 1);
  EXPECT_TRUE(m_ui.messages[0].contains(U("「☃」"))) << m_ui.messages[0].toStdString();
  // The document stays modified, so closing it would still ask and the typed text is not lost
  // unnoticed.
  EXPECT_TRUE(Active()->GetDocument()->IsModified());
}

// Writes beyond a file size limit fail for every user, root included.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    // SIGXFSZ ends the process by default; ignored, it lets the write return an error that the
    // program can report. This has to come before the limit is lowered.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard one again in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // Undone in reverse order: the limit goes first, so there is no moment with the low limit and
    // the default signal action together.
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_handler);
  }

 private:
  rlimit m_saved{};
  void (*m_handler)(int) = nullptr;
};

TEST_F(TextDocTest, FailedSaveLeavesTheOldFileWholeAndSaysWhy) {
  WriteFile("keep.txt", "old text\n");
  ASSERT_TRUE(Start());
  Files().OpenDocumentFile(Path("keep.txt"));
  // 50 bytes a line times 4000 lines is 200000 bytes, twice the limit set below, so the save
  // breaks off partway instead of at its first byte.
  AppendText(QString(QString(49, 'x') + "\n").repeated(4000));
  {
    // The block ends the limit right after the save, so the checks and later tests write without
    // it.
    FileSizeLimit limit(100000);
    Trigger(Cmd::kFileSave);
  }
  EXPECT_EQ(ReadFile("keep.txt"), "old text\n");
  ASSERT_EQ(m_ui.messages.size(), 1);
  EXPECT_TRUE(
      m_ui.messages[0].startsWith(Path("keep.txt") + "\n" + U("ファイル に書き込み出来ません.")));
  EXPECT_TRUE(Active()->GetDocument()->IsModified());
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files),
            (QStringList{"keep.txt"}));  // no temporary left
}

TEST_F(TextDocTest, SaveIntoAReadOnlyFileFails) {
  WriteFile("ro.txt", "old\n");
  QFile::setPermissions(Path("ro.txt"), QFile::ReadOwner);
  const WithoutFileRights bound;
  // Tries whether the permissions really bind this process; if the open succeeds, the save would
  // too and the test could show nothing. Append keeps the probe from truncating the file, which
  // WriteOnly alone would do.
  if (QFile(Path("ro.txt")).open(QIODevice::WriteOnly | QIODevice::Append))
    GTEST_SKIP() << "running with rights over every file";
  ASSERT_TRUE(Start());
  Files().OpenDocumentFile(Path("ro.txt"));
  AppendText("new");
  Trigger(Cmd::kFileSave);
  EXPECT_EQ(ReadFile("ro.txt"), "old\n");
  EXPECT_EQ(m_ui.messages.size(), 1);
}

}  // namespace
