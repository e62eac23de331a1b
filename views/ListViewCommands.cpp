// SPDX-License-Identifier: GPL-3.0-or-later
// The commands by which a list view gives its table away: copy, select all, CSV
// export, printing and finding, from the keys, the menus and the context menu.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <memory>

#include "platform/Printing.h"
#include "views/ListFindBar.h"
#include "views/ListViewEx.h"
#include "views/TableExport.h"
#include "views/TablePrinting.h"
#include "views/TableText.h"
#include "views/ViewDocument.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The print job of a list view: its table on pages under the view's title.
PrintJob TablePrintJob(const CListViewEx& view) {
  return [&view](QPrinter& printer) {
    CTablePrintout printout(view);
    PrintPages(printer, view.TableTitle(), printout, view.logicalDpiY());
  };
}

// The prompt of the main window's command that calls `slot` of the active view, so
// that the context menu says in the status bar what the menus say.
void TakePrompt(QAction* item, const QWidget& view, const char* slot) {
  for (const QAction* command : view.window()->findChildren<QAction*>()) {
    if (command->property("viewSlot").toByteArray() == slot) {
      item->setStatusTip(command->statusTip());
      return;
    }
  }
}

}  // namespace

std::vector<int> CListViewEx::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

QString CListViewEx::TableTitle() const {
  return m_doc ? m_doc->ShownTitle() : ChildCaptionOf(*this);
}

void CListViewEx::copy() {
  if (!m_table) return;
  const std::vector<int> rows = RowsToGive(SelectedRows(), m_table->RowCount());
  QApplication::clipboard()->setText(QString::fromStdString(TableCopyText(*m_table, rows)));
}

void CListViewEx::OnFilePrint() { PrintWithDialog(*this, TablePrintJob(*this)); }
void CListViewEx::OnFilePrintDirect() { PrintDirect(*this, TablePrintJob(*this)); }
void CListViewEx::OnFilePrintPreview() { PrintPreview(*this, TablePrintJob(*this)); }

void CListViewEx::OnFileExportCsv() {
  if (m_table) ExportTableCsv(*this, *m_table, TableTitle());
}

// The bar goes right below the list in the layout that holds it (the child window's,
// or that of a window made of several widgets); a list outside one carries it at its
// own bottom edge.
void CListViewEx::OnEditFind() {
  if (!m_findBar) {
    QWidget* holder = parentWidget();
    auto* layout = holder ? qobject_cast<QBoxLayout*>(holder->layout()) : nullptr;
    const int place = layout ? layout->indexOf(this) : -1;
    m_findBar = new CListFindBar(place >= 0 ? holder : this);
    if (place >= 0) {
      layout->insertWidget(place + 1, m_findBar);
    } else {
      m_findBar->setGeometry(0, height() - m_findBar->sizeHint().height(), width(),
                             m_findBar->sizeHint().height());
    }
    connect(m_findBar, &CListFindBar::findRequested, this, &CListViewEx::Find);
    connect(m_findBar, &CListFindBar::closed, this, [this] { setFocus(); });
  }
  m_findBar->Open();
}

void CListViewEx::SelectRow(int row) {
  const QModelIndex index = model()->index(row, 0);
  selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

void CListViewEx::Find(const QString& text, FindDirection direction, bool fromCurrent) {
  if (!m_table) return;
  std::string bytes;
  // A character without a Shift-JIS code is in no cell.
  const bool encodable = m_converter.Encode(text, bytes);
  const std::vector<std::string> words = FindWords(bytes);
  if (words.empty()) {
    if (m_findBar) m_findBar->SetNotFound(false);
    return;
  }
  int start = currentIndex().isValid() ? currentIndex().row() : -1;
  if (!fromCurrent && start >= 0) start += direction == FindDirection::kForward ? 1 : -1;
  if (start >= m_table->RowCount()) start = 0;
  const int row = encodable ? FindRow(*m_table, words, start, direction) : -1;
  if (m_findBar) m_findBar->SetNotFound(row < 0);
  if (row >= 0) SelectRow(row);
}

void CListViewEx::keyPressEvent(QKeyEvent* event) {
  const bool back = event->modifiers() & Qt::ShiftModifier;
  if (event->matches(QKeySequence::Copy) ||
      (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)) {
    copy();
  } else if (event->matches(QKeySequence::Find)) {
    OnEditFind();
  } else if (event->key() == Qt::Key_F3 && m_findBar && !m_findBar->Text().isEmpty()) {
    Find(m_findBar->Text(), back ? FindDirection::kBackward : FindDirection::kForward, false);
  } else if (event->key() == Qt::Key_Escape && m_findBar && m_findBar->isVisible()) {
    m_findBar->hide();
  } else {
    QTreeView::keyPressEvent(event);
  }
}

QMenu* CListViewEx::NewContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName("listContextMenu");
  const auto add = [&](const char* text, void (CListViewEx::*slot)(), const char* name,
                       QKeySequence keys) {
    QAction* item = menu->addAction(U(text), this, slot);
    item->setShortcut(keys);
    item->setShortcutVisibleInContextMenu(true);
    TakePrompt(item, *this, name);
  };
  add("ｺﾋﾟｰ", &CListViewEx::copy, "copy", QKeySequence::Copy);
  add("すべて選択", &CListViewEx::selectAll, "selectAll", QKeySequence::SelectAll);
  menu->addSeparator();
  add("CSV に書き出し...", &CListViewEx::OnFileExportCsv, "OnFileExportCsv", {});
  add("印刷...", &CListViewEx::OnFilePrint, "OnFilePrint", QKeySequence::Print);
  return menu;
}

void CListViewEx::contextMenuEvent(QContextMenuEvent* event) {
  // A right click on a row outside the selection selects that row, as on the desktop.
  const QModelIndex under = indexAt(viewport()->mapFromGlobal(event->globalPos()));
  if (under.isValid() && !selectionModel()->isRowSelected(under.row(), QModelIndex()))
    SelectRow(under.row());
  // Parented, so that its prompts reach the main window's status bar.
  const std::unique_ptr<QMenu> menu(NewContextMenu(this));
  menu->exec(event->globalPos());
}
