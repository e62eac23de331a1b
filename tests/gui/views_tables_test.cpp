// SPDX-License-Identifier: GPL-3.0-or-later
// Giving a list view's table away: selection, copy, select all, the find bar, CSV in
// both encodings, printed pages and the context menu, on the shipped season.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageRanges>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Cp932.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "settings/ProfileSettings.h"
#include "support/FixedTable.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedUi.h"
#include "views/ClubSeasonView.h"
#include "views/ListFindBar.h"
#include "views/MatchListView.h"
#include "views/SequenceListView.h"
#include "views/TableExport.h"
#include "views/TablePrinting.h"
#include "views/TotoListView.h"
#include "views/TotoShareListView.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Each test opens views of the shipped season in one MDI area and drives them with real mouse and
// key events. Dialogs and messages go to m_ui: a test puts its answer in onModal and reads
// afterwards what was shown.
class TablesTest : public ::testing::Test {
 protected:
  // The CSV dialog keeps its choices in a settings file of the test's own.
  void SetUp() override {
    // The settings object is global to the process, so its folder is remembered here and put back
    // in TearDown; otherwise later tests would go on using a folder that is deleted with this
    // fixture.
    m_previousBase = g_profileSettings.GetBaseDir();
    g_profileSettings.SetBaseDir(QFile::encodeName(m_dir.path()).toStdString());
  }
  void TearDown() override { g_profileSettings.SetBaseDir(m_previousBase); }

  // A view of the shipped season in a child window of its own, shown.
  template <typename View>
  CListViewEx* Open(const char* title) {
    // The subwindow takes ownership of the view and the area owns the subwindow. Since m_area is
    // declared after m_season it is destroyed first, so the views are gone before the season they
    // read.
    auto* view = new View(&m_season);
    view->InitialUpdate(U(title));
    QMdiSubWindow* frame = m_area.addSubWindow(view);
    frame->setWindowTitle(U(title));
    frame->resize(700, 400);
    m_area.resize(900, 600);
    m_area.show();
    frame->show();
    // An ASSERT cannot stand here because it returns without a value, which a function returning a
    // pointer does not allow.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_area));
    // Key commands are sent to the view itself or act on the focused widget, and the find bar test
    // checks that focus comes back here.
    view->setFocus();
    return view;
  }
  static QPoint RowPoint(const CListViewEx& view, int row) {
    return view.visualRect(view.model()->index(row, 1)).center();
  }
  // Typing `text` into `widget` as an input method commits it.
  static void Type(QWidget* widget, const QString& text) {
    // One event carries the whole string and no real key code, so the text arrives in a single
    // step and no shortcut matches it.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &key);
  }
  static QStringList ClipboardLines() {
    // Empty parts are dropped so that a line break after the last row does not count as a line.
    // The sizes compared below are therefore the header plus the copied rows.
    return QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  }

  RecordingPlatform m_platform{{2001, 12, 31}};
  CMessageWnd m_reporter;
  CSeasonData m_season{&m_reporter, KELVORA_SOURCE_DIR};
  ScriptedUi m_ui;
  QMdiArea m_area;
  QTemporaryDir m_dir;
  std::string m_previousBase;
};

TEST_F(TablesTest, CopiesTheSelectedRowsOrAllWithTheirHeader) {
  auto* view = Open<CSequenceListView>("2001J11st順位表");
  // The latest round's 16 rows: a click and a Shift+click.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowPoint(*view, 0));
  // Rows 0 to 15 are the 16 clubs after round 15; with the header that makes 17 lines. The 18
  // columns of the table give 17 tabs in each line, also where a cell is empty.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, RowPoint(*view, 15));
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  QStringList lines = ClipboardLines();
  ASSERT_EQ(lines.size(), 17);
  EXPECT_TRUE(lines[0].startsWith(U("節\t順位\tチーム名\t試合数\t勝数\t")));
  // The cells come without the blanks that pad numbers in the list, where a round 5 reads as two
  // spaces and a 5.
  EXPECT_EQ(lines[1],
            U("15\t1\t磐田\t15\t13\t1\t1\t36\t32\t12\t20\t8\t0\t0\t5\t1\t1\tステージ優勝"));
  for (const QString& line : lines) EXPECT_EQ(line.count('\t'), 17) << line.toStdString();

  // Ctrl+click adds a row; Shift+Down extends; Ctrl+Insert copies as well.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowPoint(*view, 2));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, RowPoint(*view, 5));
  QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
  // Shift+Down extends from row 5, the last one clicked, and leaves row 2 selected although it is
  // not next to the others. Three rows and the header make the four lines copied next.
  EXPECT_EQ(view->SelectedRows(), (std::vector<int>{2, 5, 6}));
  QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(ClipboardLines().size(), 4);

  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(static_cast<int>(view->SelectedRows().size()), view->Table()->RowCount());
  // With nothing selected, copy gives the whole table, one line for each row plus the header.
  view->clearSelection();
  view->copy();
  EXPECT_EQ(ClipboardLines().size(), view->Table()->RowCount() + 1);
}

TEST_F(TablesTest, CopyFollowsTheSortedOrder) {
  auto* view = Open<CSequenceListView>("2001J11st順位表");
  view->SortByColumn(9);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowPoint(*view, 0));
  view->copy();
  const QStringList cells = ClipboardLines().value(1).split('\t');
  EXPECT_EQ(cells.value(2), view->model()->data(view->model()->index(0, 2)).toString());
}

TEST_F(TablesTest, SelectedRowsKeepTheBasePainting) {
  auto* view = Open<CMatchListView>("2001J2対戦表");
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowPoint(*view, 1));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, RowPoint(*view, 3));
  const QImage image = view->viewport()->grab().toImage();
  const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
  // The pixel is taken two from the right edge at half the row's height. Row 2 lies between the
  // two selected rows and must not be highlighted, which shows that Ctrl+click adds single rows
  // and not a range.
  const int edge = view->viewport()->width() - 2;
  for (int row : {1, 2, 3}) {
    const QColor pixel = image.pixelColor(edge, RowPoint(*view, row).y());
    EXPECT_EQ(pixel == highlight, row != 2) << row;
  }
}

TEST_F(TablesTest, FindBarWalksThroughTheMatchesOfAClub) {
  auto* view = Open<CMatchListView>("2001J2対戦表");
  QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
  CListFindBar* bar = view->FindBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  // At the bottom of the child window, below the list.
  EXPECT_EQ(bar->parentWidget(), view->parentWidget());
  EXPECT_GE(bar->geometry().top(), view->geometry().bottom());
  auto* line = bar->findChild<QLineEdit*>("findText");
  ASSERT_TRUE(line->hasFocus());
  Type(line, U("仙台"));
  const auto isSendai = [&](int row) {
    // Table cells hold code page 932 bytes while the find bar takes Unicode, so the expected name
    // is spelled in bytes here. A match may have the club in column 6 or in column 10.
    const std::string name = "\x90\xe5\x91\xe4";
    return view->Table()->Cell(row, 6) == name || view->Table()->Cell(row, 10) == name;
  };
  std::vector<int> visited;
  // Typing has already moved to the first match, so each pass notes the current row and then steps
  // on. The walk ends when F3 wraps round to the first row again; the limit of 60, above the 44
  // expected, ends it if that never happens.
  for (int step = 0; step < 60; ++step) {
    const int row = view->currentIndex().row();
    if (!visited.empty() && row == visited.front()) break;
    EXPECT_TRUE(isSendai(row)) << row;
    visited.push_back(row);
    QTest::keyClick(line, Qt::Key_F3);
  }
  EXPECT_EQ(visited.size(), 44u);  // 仙台's J2 matches, each once
  // Ascending rows show that the search went down the table without jumping back before the wrap.
  EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end()));
  // The loop stopped on the first match, so one step backwards has to wrap to the last one.
  // Wrapping is not a failure, and the status stays empty.
  QTest::keyClick(line, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(view->currentIndex().row(), visited.back());
  EXPECT_TRUE(bar->findChild<QLabel*>("findStatus")->text().isEmpty());

  Type(line, U("ｘｙ"));
  EXPECT_EQ(bar->findChild<QLabel*>("findStatus")->text(), U("見つかりません"));
  // A failed search leaves the current row where the last successful one put it.
  EXPECT_EQ(view->currentIndex().row(), visited.back());
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(view->hasFocus());
}

// In a window that stacks several widgets the bar must go into that window's own layout, directly
// after the list it searches. The command is called directly here, as the window is never shown.
TEST_F(TablesTest, FindBarOfAListInsideAWindowOfSeveralWidgets) {
  CClubSeasonView club(&m_season);
  club.OnInitialUpdate();
  auto* list = club.findChild<CListViewEx*>();
  ASSERT_NE(list, nullptr);
  list->OnEditFind();
  ASSERT_NE(list->FindBar(), nullptr);
  EXPECT_EQ(list->FindBar()->parentWidget(), &club);
  const auto* layout = qobject_cast<QBoxLayout*>(club.layout());
  EXPECT_EQ(layout->indexOf(list->FindBar()), layout->indexOf(list) + 1);
}

TEST_F(TablesTest, FindFoldsWidthAndCase) {
  auto* view = Open<CMatchListView>("2001J2対戦表");
  // The search text has full-width lower case letters and the table has plain FC; both have to be
  // folded to the same form to meet.
  view->Find(U("横浜ｆｃ"), FindDirection::kForward, true);
  const int row = view->currentIndex().row();
  // Without a match the current row could be -1, which must not reach Cell() below.
  ASSERT_GE(row, 0);
  // The literal is split because a hex escape takes every hex digit that follows it, and F and C
  // are hex digits: written in one piece, the last escape would swallow them.
  EXPECT_TRUE(view->Table()->Cell(row, 6) ==
                  "\x89\xa1\x95\x6c"
                  "FC" ||
              view->Table()->Cell(row, 10) ==
                  "\x89\xa1\x95\x6c"
                  "FC");
}

// The file dialog as the user fills it in: `name` in the test folder, `encoding`.
struct SaveAnswer {
  QString path;
  CsvEncoding encoding;
};

TEST_F(TablesTest, CsvOfEveryListViewInBothEncodings) {
  using OpenFn = CListViewEx* (TablesTest::*)(const char*);
  // Four instances of the Open template share one member pointer type, so the list below can pair
  // each title with the view class that shows it.
  const OpenFn match = &TablesTest::Open<CMatchListView>;
  const OpenFn standings = &TablesTest::Open<CSequenceListView>;
  const OpenFn toto = &TablesTest::Open<CTotoListView>;
  const OpenFn share = &TablesTest::Open<CTotoShareListView>;
  const std::pair<const char*, OpenFn> views[] = {
      {"2001J11st対戦表", match},     {"2001J12nd対戦表", match},     {"2001J2対戦表", match},
      {"2001J11st順位表", standings}, {"2001J12nd順位表", standings}, {"2001J2順位表", standings},
      {"2001TOTOの結果", toto},       {"TOTOの予想リスト", toto},     {"2001TOTOの配当", share},
  };
  SaveAnswer answer;
  QString proposed;
  // Stands in for the user at each export. The proposed name is read first, since selecting the
  // answer's path replaces it; both variables are captured by reference and so can change between
  // exports.
  m_ui.onModal = [&](QDialog& dialog) {
    auto& files = static_cast<QFileDialog&>(dialog);
    proposed = files.selectedFiles().value(0);
    files.setOption(QFileDialog::DontUseNativeDialog);  // its widgets, as the user sees them
    files.selectNameFilter(CsvFilterText(answer.encoding));
    files.selectFile(answer.path);
    return int(QDialog::Accepted);
  };
  for (const auto& [title, open] : views) {
    SCOPED_TRACE(title);
    CListViewEx* view = (this->*open)(title);
    for (CsvEncoding encoding : {CsvEncoding::kUtf8WithBom, CsvEncoding::kShiftJis}) {
      // The files are named after the encoding's number, so each view writes over the two files of
      // the view before it, and the content read back has to be that of the current one.
      answer = {m_dir.filePath(QString("%1.csv").arg(int(encoding))), encoding};
      view->OnFileExportCsv();
      EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith(U(title)));
      QFile file(answer.path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      QString reason;
      // The expected bytes come from the same table composed directly. An empty selection stands
      // for all rows, as it does for copy.
      const auto expected = ComposeTableCsv(
          *view->Table(), RowsToGive({}, view->Table()->RowCount()), encoding, reason);
      ASSERT_TRUE(expected);
      EXPECT_TRUE(bytes.toStdString() == *expected);
      EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), encoding == CsvEncoding::kUtf8WithBom);
      // Each line ends in CR LF, the last one too, so the count is the rows plus the header; a
      // table without rows still gives one line.
      EXPECT_EQ(bytes.count("\r\n"), view->Table()->RowCount() + 1);
    }
  }
  EXPECT_TRUE(m_ui.messages.isEmpty());
}

TEST_F(TablesTest, CsvFailuresNameThePathOrTheCharacter) {
  auto* view = Open<CSequenceListView>("2001J2順位表");
  // A folder where the file should go: the write fails and the folder stays.
  const QString taken = QDir(m_dir.path()).absoluteFilePath("taken.csv");
  // A folder of that name makes opening the file for writing fail, whatever rights the test runs
  // with.
  ASSERT_TRUE(QDir().mkpath(taken));
  m_ui.onModal = [&](QDialog& dialog) {
    static_cast<QFileDialog&>(dialog).selectFile(taken);
    return int(QDialog::Accepted);
  };
  view->OnFileExportCsv();
  ASSERT_EQ(m_ui.messages.size(), 1);
  EXPECT_TRUE(m_ui.messages[0].startsWith(taken + "\n" + U("CSV に書き出せませんでした。\n")))
      << m_ui.messages[0].toStdString();
  EXPECT_TRUE(QFileInfo(taken).isDir());

  // The heading is an x and an emoji in UTF-8. Shift-JIS has no code for the emoji, so composing
  // fails and the reason names both the heading and the character; the same table passes as UTF-8.
  const FixedTable table({{"x\xF0\x9F\x98\x80", 4}}, {{"1"}});
  QString reason;
  EXPECT_FALSE(ComposeTableCsv(table, {0}, CsvEncoding::kShiftJis, reason));
  EXPECT_EQ(reason, U("列見出し「x😀」の文字「😀」は Shift-JIS で保存できません。"));
  EXPECT_TRUE(ComposeTableCsv(table, {0}, CsvEncoding::kUtf8WithBom, reason));
  // The slash and the colon become underscores, while the blank and the brackets of the title note
  // are kept.
  EXPECT_EQ(ProposedCsvName(U("a/b:c (第1節)")), U("a_b_c (第1節).csv"));
}

// The dialog comes back with the folder and the encoding of the last export; with
// neither, and a working folder that takes no file, it starts in the documents folder.
TEST_F(TablesTest, CsvDialogRemembersItsFolderAndEncoding) {
  auto* view = Open<CSequenceListView>("2001J2順位表");
  const QString folder = QDir(m_dir.path()).absoluteFilePath("out");
  ASSERT_TRUE(QDir().mkpath(folder));
  QString startedIn, filter;
  bool accept = true;
  m_ui.onModal = [&](QDialog& dialog) {
    auto& files = static_cast<QFileDialog&>(dialog);
    // The folder and filter are read before the handler sets its own, so they show what the dialog
    // started with. The handler then always picks the same folder and Shift-JIS, which the next
    // export has to come back with.
    startedIn = files.directory().absolutePath();
    filter = files.selectedNameFilter();
    EXPECT_FALSE(filter.isEmpty());
    files.selectNameFilter(CsvFilterText(CsvEncoding::kShiftJis));
    files.selectFile(QDir(folder).filePath("a.csv"));
    return int(accept ? QDialog::Accepted : QDialog::Rejected);
  };
  view->OnFileExportCsv();
  EXPECT_EQ(startedIn, QDir::currentPath());
  // With the details hidden, Qt names the filter without its pattern.
  EXPECT_TRUE(CsvFilterText(CsvEncoding::kUtf8WithBom).startsWith(filter)) << filter.toStdString();
  view->OnFileExportCsv();
  EXPECT_EQ(startedIn, folder);
  EXPECT_TRUE(CsvFilterText(CsvEncoding::kShiftJis).startsWith(filter)) << filter.toStdString();
  // The encoding is stored by name, and the folder as bytes in the file system's encoding.
  EXPECT_EQ(g_profileSettings.GetProfileString("Export", "CsvEncoding"), "Shift-JIS");
  EXPECT_EQ(g_profileSettings.GetProfileString("Export", "CsvFolder"),
            QFile::encodeName(folder).toStdString());

  // The folder is gone and no file can be made in /proc, even by root.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  const QString home = QDir(m_dir.path()).absoluteFilePath("home");
  ASSERT_TRUE(QDir().mkpath(home + "/Documents"));
  // On Linux, Qt finds the documents folder through these two variables: it looks for a user-dirs
  // file in the config folder and, with none there, takes Documents under HOME. Pointing both into
  // the test folder makes the answer the same on every machine.
  const QByteArray previousHome = qgetenv("HOME"), previousConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(home));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
  const QString previousDir = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent("/proc"));
  // Rejected this time, because only the starting folder matters; nothing is written, so no
  // message may appear.
  accept = false;
  view->OnFileExportCsv();
  // The working folder and the environment belong to the whole process, so they are put back
  // before the results are checked.
  QDir::setCurrent(previousDir);
  qputenv("HOME", previousHome);
  qputenv("XDG_CONFIG_HOME", previousConfig);
  EXPECT_EQ(startedIn, home + "/Documents");
  EXPECT_TRUE(m_ui.messages.isEmpty());
}

TEST_F(TablesTest, PreviewShowsEveryPageOfTheStandings) {
  auto* view = Open<CSequenceListView>("2001J2順位表");
  int previewPages = 0;
  m_ui.onModal = [&](QDialog& dialog) {
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    // Makes the preview lay out its pages now, so that the page count can be read straight away.
    preview->updatePreview();
    previewPages = preview->pageCount();
    return int(QDialog::Rejected);
  };
  view->OnFilePrintPreview();
  EXPECT_EQ(m_ui.dialogs, QStringList({U("印刷プレビュー")}));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(m_dir.filePath("standings.pdf"));
  CTablePrintout printout(*view);
  PrintPages(printer, view->TableTitle(), printout, view->logicalDpiY());
  const TablePages& pages = printout.Pages();
  EXPECT_EQ(previewPages, pages.pageCount);
  EXPECT_GT(pages.pageCount, 1);
  EXPECT_LT(pages.scale, 1);  // 17 columns are wider than a portrait page
  // The last page ends at the last row, so no rows are lost at the end of the printout.
  EXPECT_EQ(pages.EndRow(pages.pageCount - 1), view->Table()->RowCount());
  EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
}

// The pages of a PDF file as Qt writes them: one page object each.
int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  // The line break in the pattern keeps out the page tree, whose type is Pages. A file that cannot
  // be opened gives -1, which no expected count equals.
  return int(file.readAll().count("/Type /Page\n"));
}

TEST_F(TablesTest, PrintsTheChosenPagesWithCellsWholeAndBlocksNamed) {
  auto* view = Open<CSequenceListView>("2001J2順位表");
  // The printed widths must not follow this one: they are at least as wide as on screen and wide
  // enough for the longest text checked, 横浜FC, with 12 pixels to spare.
  view->header()->resizeSection(2, 20);  // the club names cut short on screen
  CTablePrintout printout(*view);
  const QList<int>& widths = printout.Widths();
  ASSERT_EQ(widths.size(), view->Table()->ColumnCount());
  for (int column = 0; column < widths.size(); ++column)
    EXPECT_GE(widths[column], view->header()->sectionSize(column)) << column;
  EXPECT_GE(widths[2], QFontMetrics(view->font()).horizontalAdvance(U("横浜FC")) + 12);

  // 17 rows a page under the header: blocks of 12 clubs start inside pages.
  const int rowHeight = view->RowHeight();
  // The page is 18 row heights high, one for the header and 17 for rows, and wide enough that the
  // columns need no shrinking.
  const int count = printout.Paginate(QSizeF(5000, rowHeight * 18));
  ASSERT_EQ(printout.Pages().rowsPerPage, 17);
  for (int row = 0; row < view->Table()->RowCount(); ++row) {
    // The round is printed where a block or a page starts and left blank elsewhere. Rounds run
    // down from 44, so row 17, the top of the second page, is inside the second block and reads 44
    // - 17 / 12 = 43.
    const bool pageStart = row % 17 == 0, blockStart = row % 12 == 0;
    const QString round = printout.PrintedLines(row, 0).join("").trimmed();
    EXPECT_EQ(round.isEmpty(), !pageStart && !blockStart) << row;
    if (pageStart) {
      EXPECT_EQ(round, QString::number(44 - row / 12)) << row;
    }
    // The club is printed on every row, whole and on a single line, although the column on screen
    // cuts it short.
    EXPECT_EQ(printout.PrintedLines(row, 2), QStringList(FromCp932(view->Table()->Cell(row, 2))))
        << row;
  }

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(m_dir.filePath("all.pdf"));
  CTablePrintout all(*view);
  PrintPages(printer, view->TableTitle(), all, view->logicalDpiY());
  EXPECT_GT(all.Pages().pageCount, 3);
  EXPECT_EQ(PdfPageCount(printer.outputFileName()), all.Pages().pageCount);
  QPageRanges chosen;
  // Pages 2 and 3 are both included, so two pages are written out of the same printout that gave
  // the full file.
  chosen.addRange(2, 3);
  printer.setPageRanges(chosen);
  printer.setOutputFileName(m_dir.filePath("two.pdf"));
  PrintPages(printer, view->TableTitle(), all, view->logicalDpiY());
  EXPECT_EQ(PdfPageCount(printer.outputFileName()), 2);
  EXPECT_GT(count, 1);
}

// The preview draws pages of its own: the window behind it is painted as it was.
TEST_F(TablesTest, PreviewLeavesTheTableBehindItAsItWas) {
  auto* view = Open<CSequenceListView>("2001J11st順位表");
  QMdiSubWindow* frame = m_area.subWindowList().front();
  const QImage before = frame->grab().toImage();
  QImage during;
  QString captionDuring;
  m_ui.onModal = [&](QDialog& dialog) {
    dialog.show();
    dialog.findChild<QPrintPreviewWidget*>()->updatePreview();
    QTest::qWait(50);
    // Both the preview and the window are made to paint while the dialog is open, with time for
    // the events in between. Anything the printout changed in the view itself, such as a column
    // width, would show in this picture.
    frame->update();
    view->viewport()->update();
    QTest::qWait(50);
    during = frame->grab().toImage();
    captionDuring = frame->windowTitle();
    return int(QDialog::Rejected);
  };
  view->OnFilePrintPreview();
  // A null image would mean that the handler never ran, and the comparisons below would say
  // nothing about the preview.
  ASSERT_FALSE(during.isNull());
  EXPECT_EQ(captionDuring, U("2001J11st順位表"));
  EXPECT_EQ(during, before);
  EXPECT_EQ(frame->grab().toImage(), before);
}

TEST_F(TablesTest, ContextMenuOffersTheFourCommands) {
  auto* view = Open<CSequenceListView>("2001J11st順位表");
  // The menu is made without a parent, so the test has to delete it.
  const std::unique_ptr<QMenu> menu(view->NewContextMenu(nullptr));
  QStringList texts;
  for (QAction* item : menu->actions()) texts << (item->isSeparator() ? "-" : item->text());
  EXPECT_EQ(texts,
            QStringList({U("ｺﾋﾟｰ"), U("すべて選択"), "-", U("CSV に書き出し..."), U("印刷...")}));
  // Separators count as actions too, but the first one comes at index 2, so index 1 is すべて選択.
  menu->actions()[1]->trigger();
  EXPECT_EQ(static_cast<int>(view->SelectedRows().size()), view->Table()->RowCount());
}

}  // namespace
