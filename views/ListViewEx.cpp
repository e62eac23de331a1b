// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ListViewEx.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/Cp932.h"
#include "platform/Platform.h"
#include "platform/UiFonts.h"
#include "season/SeasonData.h"
#include "season/SeasonLibrary.h"
#include "text/ShiftJis.h"
#include "views/CellLook.h"
#include "views/FitText.h"
#include "views/ListHeader.h"
#include "views/ListModel.h"
#include "views/SeasonTables.h"
#include "views/TotoNotes.h"
#include "views/ViewDocument.h"
#include "views/ViewTitles.h"

namespace {

// Shows a CListTable in a tree view used as a flat list, painting whole rows from the table while
// the model tells Qt the number of rows and columns. SetTable hands a table to the model, the
// header and the view together, and applies the club chosen earlier. Header clicks sort the table
// and are recorded, so that Recompute can fill the list again and replay them. Bars such as the
// club chooser take their room above the header in updateGeometries. Double-clicks go to one
// handler shared by all lists, held here.
CellLinkHandler& LinkHandler() {
  static CellLinkHandler handler;
  return handler;
}

}  // namespace

void SetCellLinkHandler(CellLinkHandler handler) { LinkHandler() = std::move(handler); }

CListViewEx::CListViewEx(IViewDocument* doc, QWidget* parent)
    : QTreeView(parent), m_doc(doc), m_model(new CListModel(this)) {
  setHeader(new CListHeader(this));
  // The list's texts need no shaping (no ligatures, no kerning in a fixed-pitch font),
  // and shaping dominates the painting of a full list.
  QFont listFont = DisplayFont();
  listFont.setStyleStrategy(QFont::PreferNoShaping);
  setFont(listFont);
  setModel(m_model);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setIndentation(0);
  // Qt then measures one row and takes its height for all, so every row must have the same number
  // of lines.
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setSortingEnabled(false);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(true);
  header()->setHighlightSections(false);
  header()->setSortIndicatorShown(false);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
    // Recorded before sorting, for Recompute to replay on the refilled table.
    m_sortClicks.push_back(column);
    SortByColumn(column);
  });
}

// The model is a child object and goes with the base class, after the m_table member has been
// destroyed.
CListViewEx::~CListViewEx() {
  // The model must stop looking at the table before the table goes.
  m_model->SetTable(nullptr);
}

// The chooser comes after Fill because it offers the clubs found in the filled table.
void CListViewEx::OnInitialUpdate() {
  const ViewKey key = m_doc ? m_doc->Key() : ViewKey{};
  Fill(key, m_doc ? m_doc->DataTitle() : QString());
  UpdateClubChooser(key);
}

void CListViewEx::InitialUpdate(const QString& title) {
  const std::string dataTitle(DataViewTitleOf(title.toStdString()));
  Fill(ListViewKey(dataTitle), QString::fromStdString(dataTitle));
}

void CListViewEx::UpdateClubChooser(const ViewKey& key) {
  const CSeasonData* store = SeasonStoreFor(key.season, g_pSeasonData);
  std::vector<std::string> names;
  if (store) {
    for (const ClubChoice& club : ClubChoices(*store)) names.push_back(club.name);
  }
  // Without a table there are no cells to look through, so all the season's names are offered.
  const std::vector<std::string> clubs = m_table ? m_table->ClubsAmong(names) : names;
  // One club leaves nothing to choose between; a chooser made earlier stays as it is.
  if (clubs.size() < 2) return;
  if (!m_clubChooser) {
    m_clubChooser = new CClubChooser(this);
    PlaceAbove(m_clubChooser);
    connect(m_clubChooser, &CClubChooser::clubChosen, this, &CListViewEx::ChooseClub);
  }
  m_clubChooser->SetClubs(clubs, m_club);
  m_clubChooser->show();
  updateGeometries();
}

void CListViewEx::PlaceAbove(QWidget* bar) {
  bar->setParent(this);
  m_topBars.push_back(bar);
  // setParent hides a widget, so it has to be shown again.
  bar->show();
  updateGeometries();
}

// The choice is kept even when there is no table yet; SetTable applies it to the next one.
void CListViewEx::ChooseClub(const std::string& club) {
  m_club = club;
  if (!m_table) return;
  m_table->SetClubFilter(club);
  // The filter changes the number of rows, so the model needs a full reset. CellsChanged is enough
  // just for rows that change order or text.
  m_model->SetTable(m_table.get());
  if (m_clubChooser) m_clubChooser->ShowChoice(m_club);
  viewport()->update();
}

void CListViewEx::Fill(const ViewKey&, const QString&) {}

// Fills the list anew and puts back what the user had set. The widths, the top row and its
// identity must be read before Fill, which may replace the table and set the columns to their
// default widths.
void CListViewEx::Recompute() {
  if (!m_doc) return;
  const QString dataTitle = m_doc->DataTitle();
  if (dataTitle != m_doc->ShownTitle()) SetDocumentPathName(dataTitle);
  // The rows counted again keep the user's order, column widths and the row at the top.
  std::vector<int> widths;
  for (int column = 0; column < header()->count(); ++column)
    widths.push_back(header()->sectionSize(column));
  // The list scrolls by whole items, so the scroll bar's value is the number of the top row.
  const int topRow = verticalScrollBar()->value();
  const int topIdentity = m_table ? m_table->IdentityOf(topRow) : -1;
  Fill(m_doc->Key(), dataTitle);
  if (!m_table) return;
  // Every click is replayed in order, since a click may sort, restore the file order or be
  // refused, and its effect can depend on those before it. Clicks on 2, 2 and 0 run as 2, 2, 0,
  // not as 0 alone.
  for (int column : m_sortClicks) m_table->SortShown(column);
  if (!m_sortClicks.empty()) CellsChanged();
  // With a different number of columns the old widths would land on the wrong ones, so the new
  // defaults stay.
  if (static_cast<int>(widths.size()) == header()->count()) {
    for (int column = 0; column < header()->count(); ++column)
      header()->resizeSection(column, widths[column]);
  }
  const int row = m_table->RowOfIdentity(topIdentity);
  // The scroll bar needs the range of the new rows first, or setValue would clamp to the old one.
  // If the top row 12 has moved to row 15, the list scrolls to 15; if it is gone, to 12 again.
  updateGeometries();
  verticalScrollBar()->setValue(row >= 0 ? row : topRow);
}

void CListViewEx::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  if (m_table && index.isValid() && LinkHandler()) {
    // indexAt knows nothing of the floating column and would name the one scrolled beneath it.
    const int column = Header()->OnFloatingFirst(at.x()) ? 0 : index.column();
    const CellLinks links = m_table->LinksOf(index.row(), column);
    if (!links.club.empty() || !links.matches.empty() || links.view.IsView()) {
      LinkHandler()(this, links);
      return;
    }
  }
  // A cell that leads nowhere gets Qt's usual double-click handling.
  QTreeView::mouseDoubleClickEvent(event);
}

void CListViewEx::SetDocumentPathName(const QString& pathName) {
  if (m_doc) m_doc->Retitle(pathName);
}

void CListViewEx::SetCaptionMark(const std::string& mark) {
  if (m_doc) m_doc->SetCaptionMark(QString::fromStdString(mark));
}

// The label is made when a sample line first comes and is hidden, not deleted, when there is none.
// The sample line is Shift-JIS and is decoded; the caption mark and the empty-list note are taken
// as UTF-8.
void CListViewEx::ShowNotes(const TotoNotes& notes) {
  SetCaptionMark(notes.captionMark);
  m_emptyNote = QString::fromStdString(notes.emptyList);
  if (!notes.sampleLine.empty()) {
    if (!m_banner) {
      m_banner = new QLabel(this);
      m_banner->setObjectName("noteLine");
      m_banner->setAlignment(Qt::AlignCenter);
      m_banner->setContentsMargins(4, 3, 4, 3);
    }
    m_banner->setText(FromCp932(notes.sampleLine));
    m_banner->show();
  } else if (m_banner) {
    m_banner->hide();
  }
  updateGeometries();
  viewport()->update();
}

// The note of an empty list, centred over the rows that are not there.
void CListViewEx::paintEvent(QPaintEvent* event) {
  // Holds during this paint alone: drawRow skips columns right of these bounds, and with the
  // rectangle invalid it draws them all.
  m_paintBounds = event->region().boundingRect();
  QTreeView::paintEvent(event);
  m_paintBounds = QRect();
  if (m_model->rowCount() > 0) return;
  // A note set by ShowNotes goes before the table's own.
  const QString note = !m_emptyNote.isEmpty() || !m_table
                           ? m_emptyNote
                           : QString::fromStdString(m_table->EmptyNote());
  if (note.isEmpty()) return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                   note);
}

// The line above the list takes its room from the viewport, above the header.
// The bars above the header (the club chooser, the note line), top to bottom.
void CListViewEx::updateGeometries() {
  QTreeView::updateGeometries();
  std::vector<QWidget*> bars;
  for (QWidget* bar : m_topBars) {
    if (bar && !bar->isHidden()) bars.push_back(bar);
  }
  if (m_banner && !m_banner->isHidden()) bars.push_back(m_banner);
  // The base class has already made room for the header alone.
  if (bars.empty()) return;
  int barsHeight = 0;
  for (QWidget* bar : bars) barsHeight += bar->sizeHint().height();
  const int headerHeight = header()->isHidden() ? 0 : header()->height();
  // In a frameless view, bars of 24 and 20 pixels and a header of 22 give a top margin of 66: the
  // bars start at 0 and 24, the header at 44 and the rows at 66.
  setViewportMargins(0, barsHeight + headerHeight, 0, 0);
  const QRect area = viewport()->geometry();
  header()->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
  int top = area.top() - headerHeight - barsHeight;
  for (QWidget* bar : bars) {
    const int height = bar->sizeHint().height();
    bar->setGeometry(area.left(), top, area.width(), height);
    top += height;
  }
}

// A sort made by calling this directly is not added to m_sortClicks, so Recompute does not repeat
// it.
int CListViewEx::SortByColumn(int column) {
  if (!m_table) return 0;
  WaitCursor wait;
  m_table->SortShown(column);
  CellsChanged();
  return 0;
}

// If the average width is 8 and a third of the margin is 2, a column of 4 characters is 4 * (8 +
// 2) = 40 pixels wide.
int CListViewEx::CharsToPixels(int chars) const {
  // The unit is the list font's average character width widened by a third of the cell
  // margins, so that n characters of a fixed-pitch number fit a column n units wide
  // (as the wider system-font unit of the desktop made them fit its narrower list font).
  return chars * (QFontMetrics(font()).averageCharWidth() + kCellMargin / 3);
}

// Takes ownership of the table; null empties the list. The order matters: the filter is set before
// the model reads the row count, and the model turns to the new table before the move into m_table
// destroys the old one. After the move `table` is null, so the rest uses m_table.
void CListViewEx::SetTable(std::unique_ptr<CListTable> table) {
  const int lines = table ? std::max(1, table->LinesPerRow()) : 1;
  m_model->SetRowHeight(lines > 1 ? lines * QFontMetrics(font()).height() + 2 : 0);
  if (table) table->SetClubFilter(m_club);
  m_model->SetTable(table.get());
  m_table = std::move(table);
  const bool frozen = m_table && m_table->FrozenFirstColumn();
  Header()->SetFrozenFirst(frozen);
  // Per pixel, every column can be scrolled out from under the frozen one.
  if (frozen) setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  if (!m_table) return;
  for (int column = 0; column < m_table->ColumnCount(); ++column)
    header()->resizeSection(column, CharsToPixels(m_table->Columns()[column].widthChars));
}

// The cast holds because the constructor installs a CListHeader; any replacement must be one too.
CListHeader* CListViewEx::Header() const { return static_cast<CListHeader*>(header()); }

void CListViewEx::scrollContentsBy(int dx, int dy) {
  QTreeView::scrollContentsBy(dx, dy);
  // Scrolling moves the pixels, the frozen column's too: draw it again in place.
  if (dx != 0 && m_table && m_table->FrozenFirstColumn()) {
    viewport()->update();
    header()->viewport()->update();
  }
}

void CListViewEx::CellsChanged() {
  m_model->CellsChanged();
  viewport()->update();
}

void CListViewEx::ScrollRowsDown(int rows) {
  if (rows <= 0) return;
  // Brings the scroll range up to date with the rows before moving; the bar clamps a value past
  // its end.
  updateGeometries();
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + rows);
}

// The rectangle of a whole row, from the scrolled start of the first column to the end of the
// columns or of the viewport, whichever is further right. With 500 pixels of columns scrolled by
// 100, it runs from -100 to 399 in a viewport 300 wide and to 599 in one 600 wide.
QRect CListViewEx::HighlightRect(int top, int height) const {
  const int left = header()->sectionViewportPosition(0);
  const int columnsEnd = header()->length() - header()->offset();
  return QRect(QPoint(left, top),
               QPoint(std::max(columnsEnd, viewport()->width()) - 1, top + height - 1));
}

// An empty list has no row to measure, so the height is estimated from the font.
int CListViewEx::RowHeight() const {
  if (m_model->rowCount() > 0) return rowHeight(m_model->index(0, 0));
  return QFontMetrics(font()).height() + 2;
}

void CListViewEx::DrawCellText(QPainter* painter, const QRect& cell, int row, int column) const {
  if (!m_table || column < 0 || column >= m_table->ColumnCount()) return;
  const int margin = CellMargin(column);
  const CellAlign align = m_table->Columns()[column].align;
  const int lines = std::max(1, m_table->LinesPerRow());
  if (lines == 1) {
    DrawCell(painter, cell, m_table->Cell(row, column), margin, align);
    return;
  }
  const std::vector<std::string> parts = m_table->LinesOf(row, column);
  // A single part gets the full height of the cell and is not confined to the top line.
  if (parts.size() == 1) {
    DrawCell(painter, cell, parts.front(), margin, align);
    return;
  }
  // A cell 48 pixels high with 3 lines gives each 16; a fourth part would not be drawn.
  const int lineHeight = cell.height() / lines;
  for (int k = 0; k < static_cast<int>(parts.size()) && k < lines; ++k) {
    const QRect line(cell.left(), cell.top() + k * lineHeight, cell.width(), lineHeight);
    DrawCell(painter, line, parts[k], margin, align);
  }
}

int CListViewEx::TextWidth(const QString& text) const {
  // The sum of the characters' advances, as the desktop measures a text extent; cached
  // per character, since measuring whole texts dominates the painting otherwise.
  const QFontMetrics metrics(font());
  int width = 0;
  for (const QChar c : text) {
    // Half of a surrogate pair has no width of its own, so Qt measures such a text whole and
    // nothing more is cached.
    if (c.isSurrogate()) return metrics.horizontalAdvance(text);
    auto known = m_advances.constFind(c.unicode());
    if (known == m_advances.constEnd())
      known = m_advances.insert(c.unicode(), metrics.horizontalAdvance(c));
    width += *known;
  }
  return width;
}

// Cuts the text to kCellTextBytes, shortens it if the cell is too narrow, and draws it inset by
// half the margin on each side. All cutting is done on the Shift-JIS bytes, which are decoded for
// measuring and drawing.
void CListViewEx::DrawCell(QPainter* painter, const QRect& cell, const std::string& text,
                           int margin, CellAlign align) const {
  if (text.empty()) return;
  const std::string_view shown = sjis::CutToBytes(text, kCellTextBytes);
  const QString whole = m_converter.Decode(shown);
  const int wholeWidth = TextWidth(whole);
  const FittedText fitted = FitText(shown, cell.width(), margin, [&](std::string_view part) {
    // The full text was measured above, so asking for its width again costs nothing.
    return part.size() == shown.size() ? wholeWidth : TextWidth(m_converter.Decode(part));
  });
  // A shortened text starts at the left edge even in a right-aligned or centred column.
  const Qt::Alignment alignment = fitted.shortened ? Qt::AlignLeft : AlignmentOf(align);
  const int inset = margin / 2;
  m_lines.Draw(*painter, cell.adjusted(inset, 0, -inset, 0), alignment,
               fitted.shortened ? m_converter.Decode(fitted.text) : whole);
}

void CListViewEx::changeEvent(QEvent* event) {
  // The cached advances belong to the old font and would give wrong widths and cuts.
  if (event->type() == QEvent::FontChange) m_advances.clear();
  QTreeView::changeEvent(event);
}

// Paints one row in layers: background, cells, the floating first column, then the focus frame.
// Each layer covers the one before, so their order must stay.
void CListViewEx::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  if (!m_table) return;
  const int row = index.row();
  // The selection shows whether or not the view has the focus.
  const bool selected = selectionModel()->isSelected(m_model->index(row, 0));
  const QPalette& colors = palette();
  const QRect highlight = HighlightRect(option.rect.top(), option.rect.height());
  painter->save();
  painter->fillRect(
      highlight, colors.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
  painter->setPen(
      colors.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
  for (int column = 0; column < m_table->ColumnCount(); ++column) {
    const QRect cell(header()->sectionViewportPosition(column), highlight.top(),
                     header()->sectionSize(column), highlight.height());
    // A cell's text never starts left of the cell (one cut short may run on to the right).
    if (m_paintBounds.isValid() && cell.left() > m_paintBounds.right()) continue;
    DrawCellText(painter, cell, row, column);
  }
  if (Header()->FirstSectionFloats()) {
    // The frozen first column, over the columns scrolled under it.
    const QRect first(0, highlight.top(), header()->sectionSize(0), highlight.height());
    // The scrolled cells are already painted here, and without a fresh background their text would
    // show through.
    painter->fillRect(
        first, colors.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
    DrawCellText(painter, first, row, 0);
    // Restoring brings back the row's text colour, which the focus frame below takes from the pen.
    painter->save();
    painter->setPen(colors.color(QPalette::Active, QPalette::Mid));
    painter->drawLine(first.topRight(), first.bottomRight());
    painter->restore();
  }
  if (hasFocus() && currentIndex().row() == row) {
    QPen dotted(painter->pen().color(), 1, Qt::DotLine);
    painter->setPen(dotted);
    painter->setBrush(Qt::NoBrush);
    // drawRect draws its right and bottom edges one pixel outside the rectangle, hence the smaller
    // size.
    painter->drawRect(highlight.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

// Repaints a row across its full highlight. An invalid index has row -1 and is ignored, and a row
// without a visible rectangle needs no repaint.
void CListViewEx::UpdateRow(int row) {
  if (row < 0) return;
  const QRect cell = visualRect(m_model->index(row, 0));
  if (cell.isValid()) viewport()->update(HighlightRect(cell.top(), cell.height()));
}

void CListViewEx::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
  QTreeView::selectionChanged(selected, deselected);
  // Qt repaints only the cells; the strip right of the last column belongs to the row.
  for (const QItemSelection* change : {&selected, &deselected})
    for (const QItemSelectionRange& range : *change)
      for (int row = range.top(); row <= range.bottom(); ++row) UpdateRow(row);
}

void CListViewEx::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeView::currentChanged(current, previous);
  // The dotted frame leaves one row and appears on the other, so both are repainted.
  UpdateRow(previous.row());
  UpdateRow(current.row());
}

void CListViewEx::focusInEvent(QFocusEvent* event) {
  // The item view makes row 0 current when focus first arrives; a new list has no
  // focused row until the user picks one (the arrow keys then start at the top).
  const bool hadCurrent = currentIndex().isValid();
  QTreeView::focusInEvent(event);
  if (!hadCurrent && selectionModel()) {
    // NoUpdate clears the current row without touching the selection.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  UpdateRow(currentIndex().row());
}

// The focus frame is drawn just while the list has the focus, so its row is repainted to remove
// it.
void CListViewEx::focusOutEvent(QFocusEvent* event) {
  QTreeView::focusOutEvent(event);
  UpdateRow(currentIndex().row());
}
