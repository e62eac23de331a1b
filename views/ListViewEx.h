// SPDX-License-Identifier: GPL-3.0-or-later
// The full-row list of the season views: a QTreeView whose rows we paint ourselves,
// so that a selected row is highlighted across all columns up to at least the
// window's right edge and a too-wide cell text is cut short with "...". Every list view
// gives its table away: copy (Ctrl+C, Ctrl+Insert), select all (Ctrl+A), CSV export,
// printing and a find bar (Ctrl+F, F3, Shift+F3), also from a context menu. A window
// whose view has the slot OnFileExportCsv() gets the table file commands of the menu.
#pragma once

#include <QHash>
#include <QPointer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "season/ViewKinds.h"
#include "views/ClubChooser.h"
#include "views/ListFindBar.h"
#include "views/ListTable.h"
#include "views/TextLineCache.h"

class IViewDocument;
class CListHeader;
class CListModel;
class QMenu;
class QLabel;
struct TotoNotes;

// Opens what a double-clicked cell leads to (a club's season, a match); installed by
// the shell, which knows the windows and dialogs.
using CellLinkHandler = std::function<void(QWidget* view, const CellLinks& links)>;
void SetCellLinkHandler(CellLinkHandler handler);

class CListViewEx : public QTreeView {
  Q_OBJECT

 public:
  // `doc` (may be null) gives the view's key at the initial update and takes the title
  // note.
  explicit CListViewEx(IViewDocument* doc = nullptr, QWidget* parent = nullptr);
  ~CListViewEx() override;

  // Called by the document template once the document has its title.
  Q_INVOKABLE void OnInitialUpdate();
  // Builds the columns and rows of the view a data-view title names (a view without a
  // document).
  void InitialUpdate(const QString& title);
  // Builds them for `key`, whose title is `dataTitle`; the base shows nothing.
  virtual void Fill(const ViewKey& key, const QString& dataTitle);
  // Builds them again from the store, after the as-of date changed: the document
  // takes back its data-view title before the view adds its note again.
  Q_INVOKABLE void Recompute();

  // A header click. The base sorts its table, if it has one, and shows the new rows.
  virtual int SortByColumn(int column);

  // Pixel width of a column `chars` characters wide: units of the list font's average
  // character width plus a third of the cell margins.
  int CharsToPixels(int chars) const;

  const CListTable* Table() const { return m_table.get(); }
  // The selected rows, ascending.
  std::vector<int> SelectedRows() const;
  // The document's title (the window's title without a document): names the CSV file
  // and heads the printed pages.
  QString TableTitle() const;
  // Height of a row as painted.
  int RowHeight() const;
  // Draws the text of a cell into `cell` as a row paints it, in the painter's pen.
  void DrawCellText(QPainter* painter, const QRect& cell, int row, int column) const;
  // Selects and shows the row holding the words of `text`, from the current row on
  // (`fromCurrent`) or from the one after (before) it; says in the bar when none does.
  void Find(const QString& text, FindDirection direction, bool fromCurrent);
  // The rows' context menu: ｺﾋﾟｰ, すべて選択, CSV に書き出し..., 印刷...
  QMenu* NewContextMenu(QWidget* parent);
  // The find bar once opened, else nullptr.
  CListFindBar* FindBar() const { return m_findBar; }
  // Shows only the rows of `club` (Shift-JIS), or every row (empty); the choice stays
  // when the rows are computed again.
  void ChooseClub(const std::string& club);
  // The club chooser above the list, while the table holds clubs to choose from.
  CClubChooser* ClubChooser() const { return m_clubChooser; }

 public slots:
  void copy();                // 57634: the selected rows, or all, as tab-separated text
  void OnFilePrint();         // 57607: the print dialog
  void OnFilePrintDirect();   // 57608
  void OnFilePrintPreview();  // 57609
  void OnFileExportCsv();     // "CSV に書き出し"
  void OnEditFind();          // Ctrl+F: the find bar

 protected:
  // Shows `table` with its columns and rows; the view owns it from now on.
  void SetTable(std::unique_ptr<CListTable> table);
  CListTable* MutableTable() { return m_table.get(); }
  // The table's cell texts changed (after a sort).
  void CellsChanged();
  // Puts `bar` above the header, below the bars placed before it.
  void PlaceAbove(QWidget* bar);
  // Scrolls down by `rows` rows from where the list stands.
  void ScrollRowsDown(int rows);
  // Gives the document a new path name (and so title), kept out of the recent files.
  void SetDocumentPathName(const QString& pathName);
  // The notes of a list about its data: the caption mark of the document's windows, a
  // line above the header and a note centred inside the list while it has no rows.
  void ShowNotes(const TotoNotes& notes);
  // The mark after the caption of the document's windows (UTF-8).
  void SetCaptionMark(const std::string& mark);

  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // From the left of column 0 to the end of the columns or the viewport's right edge,
  // whichever lies further right.
  QRect HighlightRect(int top, int height) const;
  CListHeader* Header() const;
  void UpdateRow(int row);
  // Width in pixels of a text in the list font.
  int TextWidth(const QString& text) const;
  void DrawCell(QPainter* painter, const QRect& cell, const std::string& text, int margin,
                CellAlign align) const;

  // Makes `row` the current and only selected row, scrolled into view.
  void SelectRow(int row);
  // Offers the clubs of the season that the table holds, above the list.
  void UpdateClubChooser(const ViewKey& key);

  IViewDocument* m_doc;
  QPointer<CListFindBar> m_findBar;
  QPointer<CClubChooser> m_clubChooser;
  std::string m_club;             // the club chosen, Shift-JIS; empty for every club
  std::vector<int> m_sortClicks;  // the header clicks, replayed on a recount
  CListModel* m_model;
  std::unique_ptr<CListTable> m_table;
  mutable QHash<char16_t, int> m_advances;  // per character, in the list font
  mutable Cp932Converter m_converter;       // one converter for all the cells painted
  mutable CTextLineCache m_lines;           // the cells' texts, shaped once
  QString m_emptyNote;
  // Where the paint under way draws (invalid outside one): a covered window shows a strip
  // of its rows, and the cells right of it are not drawn.
  QRect m_paintBounds;
  QLabel* m_banner = nullptr;                // the line above the header, while there is one
  std::vector<QPointer<QWidget>> m_topBars;  // above the note line
};
