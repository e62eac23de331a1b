// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "support/FixedTable.h"
#include "support/RecordingPlatform.h"
#include "views/ListViewEx.h"

namespace {

// Records the click and turns the rows upside down, so that a test sees them move.
class FlippingTable final : public FixedTable {
 public:
  using FixedTable::FixedTable;
  // Swaps each row of the upper half with its mirror row, cell by cell. With 40 rows, row 0
  // changes places with row 39 and row 19 with row 20. The middle row of an odd count stays, so a
  // table of one row records the click and changes nothing.
  void SortByColumn(int column) override {
    clicks.push_back(column);
    for (int row = 0; row < RowCount() / 2; ++row) {
      for (int c = 0; c < ColumnCount(); ++c) {
        std::string top = Cell(row, c);
        SetCell(row, c, Cell(RowCount() - 1 - row, c));
        SetCell(RowCount() - 1 - row, c, std::move(top));
      }
    }
  }
  std::vector<int> clicks;
};

class TestListView final : public CListViewEx {
 public:
  // The view takes over the table, so the plain pointer is fetched before the move. It serves to
  // read the clicks later and is good for as long as the view keeps this table.
  FlippingTable* Show(std::vector<ListColumn> columns,
                      const std::vector<std::vector<std::string>>& rows) {
    auto table = std::make_unique<FlippingTable>(std::move(columns), rows);
    FlippingTable* raw = table.get();
    SetTable(std::move(table));
    resize(500, 200);
    show();
    return raw;
  }
  // The row's vertical extent comes from the view, the horizontal one from the header section, so
  // the result covers the full cell width. The left edge is set first because setWidth() measures
  // from it. The coordinates are those of the viewport and thus of an image grabbed from it.
  QRect CellRect(int row, int column) const {
    QRect cell = visualRect(model()->index(row, column));
    cell.setLeft(header()->sectionViewportPosition(column));
    cell.setWidth(header()->sectionSize(column));
    return cell;
  }
};

// Gives `view` the keyboard focus; false where the platform has none to give.
bool GiveFocus(QWidget& view) {
  // Activation and focus may arrive as events, so they are processed before asking.
  view.activateWindow();
  view.setFocus();
  QApplication::processEvents();
  return view.hasFocus();
}

// The widths come to 20 units, narrow enough to leave free space at the right of the 500-pixel
// window, and B is the one right-aligned column.
const std::vector<ListColumn> kColumns = {{"A", 8}, {"B", 6, CellAlign::kRight}, {"C", 6}};

// Whether a pixel carries text ink on the unselected row background.
bool IsInk(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// The bounds are inclusive, so a single pixel has left equal to right and top equal to bottom.
struct Blob {
  int left, right, top, bottom;
};

// Runs of x columns with ink inside `cell`, each with its vertical extent.
std::vector<Blob> InkBlobs(const QImage& image, const QRect& cell) {
  // Scans the cell from left to right and joins neighbouring columns with ink. Ink at x 3, 4 and 6
  // gives two blobs, 3 to 4 and 6 to 6; letters that touch count as one blob.
  std::vector<Blob> blobs;
  bool inBlob = false;
  for (int x = cell.left(); x <= cell.right(); ++x) {
    // -1 stands for a column without ink, which ends the current blob.
    int top = -1, bottom = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      if (!IsInk(image, x, y)) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    if (top < 0) {
      inBlob = false;
      continue;
    }
    if (!inBlob) blobs.push_back({x, x, top, bottom});
    // Taken after the push_back, which may move the vector's elements.
    Blob& blob = blobs.back();
    blob.right = x;
    blob.top = std::min(blob.top, top);
    blob.bottom = std::max(blob.bottom, bottom);
    inBlob = true;
  }
  return blobs;
}

TEST(ListViewExTest, ColumnsAreCharacterUnitsOfTheListFont) {
  TestListView view;
  view.Show(kColumns, {{"1", "2", "3"}});
  const QFontMetrics metrics(view.font());
  // With an average width of 7 pixels a unit is 11, so the column of 8 units is 88 pixels wide.
  const int unit = metrics.averageCharWidth() + 4;
  EXPECT_EQ(view.header()->sectionSize(0), 8 * unit);
  EXPECT_EQ(view.header()->sectionSize(2), 6 * unit);
  EXPECT_EQ(view.CharsToPixels(10), 10 * unit);
  // A column n units wide holds n half-width characters with the cell margins.
  EXPECT_LE(metrics.horizontalAdvance("  5") + 12, view.CharsToPixels(3));
}

// The header keeps its measured height over recounts, yet measures again when a title
// or the font changes.
TEST(ListViewExTest, TheHeaderIsMeasuredAgainWhenATitleOrTheFontChanges) {
  TestListView view;
  view.Show(kColumns, {{"1", "2", "3"}});
  const int oneLine = view.header()->sizeHint().height();
  // Same titles, other cells: the height must not change.
  view.Show(kColumns, {{"4", "5", "6"}});
  EXPECT_EQ(view.header()->sizeHint().height(), oneLine);
  view.Show({{"A", 8}, {"B\nB", 6}, {"C", 6}}, {{"1", "2", "3"}});
  const int twoLines = view.header()->sizeHint().height();
  EXPECT_GT(twoLines, oneLine);
  QFont larger = view.header()->font();
  // A font set in points reports a pixel size of -1, so the size is doubled in whichever unit the
  // font uses.
  if (larger.pixelSize() > 0)
    larger.setPixelSize(larger.pixelSize() * 2);
  else
    larger.setPointSizeF(larger.pointSizeF() * 2);
  view.header()->setFont(larger);
  EXPECT_GT(view.header()->sizeHint().height(), twoLines);
}

TEST(ListViewExTest, SelectedRowIsHighlightedToTheRightEdgeWithoutFocus) {
  TestListView view;
  view.Show(kColumns, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
  // Selects without making the row current, so what is tested is the highlight and not the focus
  // row.
  view.selectionModel()->select(view.model()->index(1, 0),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  ASSERT_FALSE(view.hasFocus());
  const QImage image = view.viewport()->grab().toImage();
  // The colours of the active group are expected although the view has no focus; the highlight
  // must not fade to the inactive colour.
  const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
  const QColor base = view.palette().color(QPalette::Active, QPalette::Base);
  const QRect selected = view.CellRect(1, 0);
  const QRect other = view.CellRect(2, 0);
  ASSERT_LT(view.header()->length(), image.width() - 10);  // columns end well left of the edge
  // Three points across the row: the first column's left edge, just past the last column, and the
  // last pixel of the viewport.
  for (int x : {selected.left(), view.header()->length() + 5, image.width() - 1}) {
    EXPECT_EQ(QColor(image.pixel(x, selected.center().y())), highlight) << x;
    EXPECT_EQ(QColor(image.pixel(x, other.center().y())), base) << x;
  }
}

TEST(ListViewExTest, FocusRectangleSpansTheHighlight) {
  TestListView view;
  view.Show(kColumns, {{"1", "2", "3"}, {"4", "5", "6"}});
  if (!GiveFocus(view)) GTEST_SKIP() << "no keyboard focus on this platform";
  view.setCurrentIndex(view.model()->index(1, 0));
  const QImage image = view.viewport()->grab().toImage();
  const QRect row = view.CellRect(1, 0);
  const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
  // Counts the pixels of the row's top edge that differ from the highlight. On an image 480 pixels
  // wide a dotted line gives about 240, and the bound is 160.
  int dotted = 0;
  for (int x = 0; x < image.width(); ++x) dotted += QColor(image.pixel(x, row.top())) != highlight;
  // A dotted line: about every other pixel of the top edge, out to the window's edge.
  EXPECT_GT(dotted, image.width() / 3);
  int rightEdge = 0;
  for (int y = row.top(); y <= row.bottom(); ++y)
    rightEdge += QColor(image.pixel(image.width() - 1, y)) != highlight;
  // The top and bottom edges alone could add at most two pixels to this column, so more than two
  // means that the right side is drawn there.
  EXPECT_GT(rightEdge, 2);
}

// A new list has no focused row: no focus rectangle until the user picks a row, and
// the first arrow key starts at the top.
TEST(ListViewExTest, ANewListHasNoFocusedRow) {
  TestListView view;
  view.Show(kColumns, {{"1", "2", "3"}, {"4", "5", "6"}});
  if (!GiveFocus(view)) GTEST_SKIP() << "no keyboard focus on this platform";
  EXPECT_FALSE(view.currentIndex().isValid());
  const QImage image = view.viewport()->grab().toImage();
  const QColor base = view.palette().color(QPalette::Active, QPalette::Base);
  const QRect row = view.CellRect(0, 0);
  for (int x = 0; x < image.width(); ++x) {
    ASSERT_EQ(QColor(image.pixel(x, row.top())), base) << x;
  }
  // With no current row, Down must go to row 0; a hidden current row 0 would send it to row 1.
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(view.currentIndex().row(), 0);
}

TEST(ListViewExTest, CutCellEndsInDotsAndIsLeftAligned) {
  TestListView view;
  // Sixteen letters are too long for columns of 8 and 6 units, while "AB" fits into 6.
  view.Show(kColumns, {{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "AB"}, {"1", "2", "AB"}});
  const QImage image = view.viewport()->grab().toImage();
  for (int column : {0, 1}) {
    const QRect cell = view.CellRect(0, column);
    const std::vector<Blob> blobs = InkBlobs(image, cell);
    // At least one letter and three dots; this also keeps the index of the third blob from the end
    // from going below zero.
    ASSERT_GE(blobs.size(), 4u) << column;
    const Blob& letter = blobs.front();
    // A height of 5 or more marks a letter, as the dots below may span at most 2.
    EXPECT_GE(letter.bottom - letter.top, 5) << column;
    // Left-aligned after the inset even in the right-aligned column.
    EXPECT_LE(letter.left - cell.left(), column == 0 ? 4 : 8) << column;
    // The last three blobs must be flat and stand on the letter's baseline, give or take a pixel.
    for (std::size_t i = blobs.size() - 3; i < blobs.size(); ++i) {
      EXPECT_LE(blobs[i].bottom - blobs[i].top, 2) << column << " blob " << i;
      EXPECT_NEAR(blobs[i].bottom, letter.bottom, 1) << column << " blob " << i;
    }
  }
  // A text that fits is drawn whole: no dots after it; the right-aligned one on the right.
  const std::vector<Blob> whole = InkBlobs(image, view.CellRect(0, 2));
  ASSERT_FALSE(whole.empty());
  // The last blob is as tall as a letter, so no dot follows the text.
  EXPECT_GE(whole.back().bottom - whole.back().top, 5);
  const QRect number = view.CellRect(1, 1);
  const std::vector<Blob> right = InkBlobs(image, number);
  ASSERT_FALSE(right.empty());
  // Even the leftmost ink lies right of the cell's centre.
  EXPECT_GT(right.front().left, number.center().x());
}

TEST(ListViewExTest, HeaderClickSortsByThatColumnUnderTheWaitCursor) {
  RecordingPlatform platform;
  TestListView view;
  FlippingTable* table = view.Show(kColumns, {{"1", "2", "3"}});
  QHeaderView* header = view.header();
  // The clicks need a window on screen with its header sections laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  for (int column : {2, 0}) {
    // The middle of the section: near its edges a press starts a resize.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }
  // Column 2 is clicked before 0, so the record shows that the column under the mouse is passed
  // on, in the order of the clicks.
  EXPECT_EQ(table->clicks, (std::vector<int>{2, 0}));
  EXPECT_GE(platform.waitCursorUses, 2);
  // Back at zero: each wait cursor that was set has been taken away again.
  EXPECT_EQ(platform.waitDepth, 0);
}

TEST(ListViewExTest, SortShowsTheNewOrderAndKeepsSelectionScrollAndWidths) {
  RecordingPlatform platform;
  TestListView view;
  std::vector<std::vector<std::string>> rows;
  // Forty rows do not fit into the height of 200 pixels, so the list can scroll.
  for (int row = 0; row < 40; ++row) rows.push_back({std::to_string(row), "x", "y"});
  view.Show(kColumns, rows);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.header()->resizeSection(1, 77);
  view.setCurrentIndex(view.model()->index(7, 0));
  // Set after the current row, since choosing a row may scroll the list by itself.
  view.verticalScrollBar()->setValue(5);
  const QModelIndexList selectedBefore = view.selectionModel()->selectedRows();

  view.SortByColumn(0);
  QApplication::processEvents();
  // The flip moves the last row, "39", to the top.
  EXPECT_EQ(view.model()->index(0, 0).data().toString(), "39");
  EXPECT_EQ(view.model()->index(39, 0).data().toString(), "0");
  // The selection stays on the row's position, not on its content: row 7 held "7" and now holds
  // "32".
  EXPECT_EQ(view.currentIndex().row(), 7);
  EXPECT_EQ(view.selectionModel()->selectedRows(), selectedBefore);
  EXPECT_EQ(view.verticalScrollBar()->value(), 5);
  EXPECT_EQ(view.header()->sectionSize(1), 77);
}

TEST(ListViewExTest, BaseWithoutATableIgnoresClicks) {
  TestListView view;
  view.show();
  // With no table set there is nothing to sort, and the call returns 0.
  EXPECT_EQ(view.SortByColumn(0), 0);
  EXPECT_EQ(view.model()->rowCount(), 0);
}

}  // namespace
