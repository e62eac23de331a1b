// SPDX-License-Identifier: GPL-3.0-or-later
// The text window: wrapping, the edit keys, shared text of further windows, printing.
#include <QApplication>
#include <QClipboard>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "textdoc/TextBuffer.h"
#include "textdoc_fixture.h"

namespace {

// The tests drive the started program through menu commands and key presses, then read the result
// from the active window's text, the clipboard, the saved file or the questions, messages and
// dialog titles collected in m_ui. Each test calls Start() before it opens or creates a window.
// Files a test needs are written first, and Idle() lets pending layout and closing finish before
// the checks.
QString U(const char* text) { return QString::fromUtf8(text); }

TEST_F(TextDocTest, LongLinesWrapAtTheWindowWidthWithoutAHorizontalScrollBar) {
  // 400 letters without a space leave no word boundary to break at, so the wrapping has to split
  // inside the word.
  WriteFile("long.txt", std::string(400, 'w') + "\r\n");
  ASSERT_TRUE(Start());
  Files().OpenDocumentFile(Path("long.txt"));
  Frame()->resize(640, 480);
  Frame()->show();
  Active()->resize(300, 200);
  Idle();
  CKelvoraView* view = ActiveView();
  EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
  // One block is one line of the file; the lines of its layout are the rows it takes on screen,
  // hence more than three here.
  EXPECT_GT(view->document()->firstBlock().layout()->lineCount(), 3);
}

TEST_F(TextDocTest, EditKeysOfTheAcceleratorTable) {
  ASSERT_TRUE(Start());
  Frame()->show();
  Trigger(Cmd::kFileNew);
  CKelvoraView* view = ActiveView();
  view->setFocus();
  QTest::keyClicks(view, "abc");
  // The caret stands after "abc", so one step left with Shift selects just the "c" for the copy
  // and the cut.
  QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);  // copy "c"
  EXPECT_EQ(QApplication::clipboard()->text(), "c");
  QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);  // cut "c"
  EXPECT_EQ(view->toPlainText(), "ab");
  QTest::keyClick(view, Qt::Key_Insert, Qt::ShiftModifier);  // paste
  // The second paste gives the undo something to leave behind: "ab" grows to "abc" and "abcc", and
  // one undo must take back one paste, not both.
  QTest::keyClick(view, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(view->toPlainText(), "abcc");
  QTest::keyClick(view, Qt::Key_Backspace, Qt::AltModifier);  // undo the last paste
  EXPECT_EQ(view->toPlainText(), "abc");
  EXPECT_TRUE(Active()->GetDocument()->IsModified());
}

TEST_F(TextDocTest, FurtherWindowShowsTheSameTextAndOutlivesTheFirst) {
  WriteFile("shared.txt", "one\n");
  ASSERT_TRUE(Start());
  Files().OpenDocumentFile(Path("shared.txt"));
  CChildFrame* first = Active();
  Trigger(Cmd::kWindowNew);
  CChildFrame* second = Active();
  ASSERT_NE(first, second);
  EXPECT_EQ(qobject_cast<CKelvoraView*>(second->GetView())->document(), ActiveView()->document());
  EXPECT_EQ(ActiveView()->toPlainText(), "one\n");
  first->close();  // not the last window: no question
  Idle();
  EXPECT_TRUE(m_ui.questions.isEmpty());
  // With the first window closed, the remaining one must still hold both the text and the file
  // path, as the save goes to shared.txt without a new name.
  AppendText("two");
  Trigger(Cmd::kFileSave);
  EXPECT_EQ(ReadFile("shared.txt"), "one\ntwo");
}

TEST_F(TextDocTest, PreviewShowsThePagesOfTheText) {
  WriteFile("print.txt", "\x93\xFA\x96\x7B\x8C\xEA\r\n");  // 日本語
  ASSERT_TRUE(Start());
  Files().OpenDocumentFile(Path("print.txt"));
  int pages = 0;
  // Runs in place of the user for each dialog. The preview widget lays out its pages on
  // updatePreview(), so the count is read after it; rejecting lets the commands end without
  // printing.
  m_ui.onModal = [&](QDialog& dialog) {
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
      preview->updatePreview();
      pages = preview->pageCount();
    }
    return QDialog::Rejected;
  };
  Trigger(Cmd::kFilePrintPreview);
  EXPECT_EQ(m_ui.dialogs, QStringList{U("印刷プレビュー")});
  EXPECT_EQ(pages, 1);
  Trigger(Cmd::kFilePrint);
  Trigger(Cmd::kFilePrintSetup);
  // The titles add up over the three commands, so the list also proves their order.
  EXPECT_EQ(m_ui.dialogs, (QStringList{U("印刷プレビュー"), U("印刷"), U("印刷設定")}));
}

TEST_F(TextDocTest, DirectPrintWithoutAPrinterSaysSo) {
  // The message is expected just where Qt lists no printer, so other machines skip the test.
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
  ASSERT_TRUE(Start());
  Trigger(Cmd::kFileNew);
  Trigger(Cmd::kFilePrintDirect);
  EXPECT_EQ(m_ui.messages, QStringList{U("印刷に使うプリンタがありません。")});
}

// Save and the text edits do nothing while a list view is active; printing prints the
// list (its own dialogs).
TEST_F(TextDocTest, TextCommandsDoNothingWhileAListViewIsActive) {
  ASSERT_TRUE(Start());
  Trigger(Cmd::kTotoResults);
  for (int id : {Cmd::kFileSave, Cmd::kEditUndo, Cmd::kEditCut, Cmd::kEditPaste}) Trigger(id);
  EXPECT_TRUE(m_ui.dialogs.isEmpty());
  EXPECT_TRUE(m_ui.messages.isEmpty());
  EXPECT_TRUE(m_ui.questions.isEmpty());
  Trigger(Cmd::kFilePrint);
  Trigger(Cmd::kFilePrintPreview);
  EXPECT_EQ(m_ui.dialogs,
            QStringList({QString::fromUtf8("印刷"), QString::fromUtf8("印刷プレビュー")}));
  // The list window must still be open, with no further window made by the commands.
  EXPECT_EQ(Children().size(), 1);
}

}  // namespace
