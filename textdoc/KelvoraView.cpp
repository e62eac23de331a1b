// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdoc/KelvoraView.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "platform/Printing.h"
#include "platform/UiFonts.h"
#include "textdoc/TextBuffer.h"

namespace {

// Binds a plain-text editor to the document of a shared text buffer and handles a fixed set of
// edit keys itself. Such a key passes twice: event() claims it while Qt still looks for shortcuts,
// then keyPressEvent() runs the action. Both ask EditKeyOf, so they agree on the keys. A caret
// position requested while the view is hidden waits in m_pendingCaret until showEvent() applies
// it.
enum class EditKey { None, Undo, Cut, Copy, Paste };

// The edit keys of the accelerator table, the same on every platform.
EditKey EditKeyOf(const QKeyEvent& event) {
  // Other modifiers, such as the keypad flag, are masked out. An extra Shift, as in Ctrl+Shift+Z,
  // matches nothing.
  const Qt::KeyboardModifiers mods =
      event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = event.key();
  if ((mods == Qt::ControlModifier && key == Qt::Key_Z) ||
      (mods == Qt::AltModifier && key == Qt::Key_Backspace)) {
    return EditKey::Undo;
  }
  if ((mods == Qt::ControlModifier && key == Qt::Key_X) ||
      (mods == Qt::ShiftModifier && key == Qt::Key_Delete)) {
    return EditKey::Cut;
  }
  if ((mods == Qt::ControlModifier && key == Qt::Key_C) ||
      (mods == Qt::ControlModifier && key == Qt::Key_Insert)) {
    return EditKey::Copy;
  }
  if ((mods == Qt::ControlModifier && key == Qt::Key_V) ||
      (mods == Qt::ShiftModifier && key == Qt::Key_Insert)) {
    return EditKey::Paste;
  }
  return EditKey::None;
}

}  // namespace

CKelvoraView::CKelvoraView(CTextBuffer* buffer, QWidget* parent)
    : QPlainTextEdit(parent), m_buffer(buffer) {
  setObjectName("KelvoraView");
  setDocument(buffer->Document());
  setFont(DisplayFont());
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Words longer than a line break anywhere, so no text needs the horizontal scroll bar.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CKelvoraView::SetCaretPos(const QPoint& point) {
  if (!isVisible()) {
    // A later call before the view is shown replaces this point.
    m_pendingCaret = point;
    return;
  }
  setTextCursor(cursorForPosition(point));
}

void CKelvoraView::showEvent(QShowEvent* event) {
  QPlainTextEdit::showEvent(event);
  if (!m_pendingCaret) return;
  const QPoint point = *m_pendingCaret;
  // Emptied so that a later show does not move the caret again.
  m_pendingCaret.reset();
  SetCaretPos(point);
}

// Files dropped on a text window open like files dropped on the main window (the
// drop goes on to it) instead of pasting their names.
bool CKelvoraView::canInsertFromMimeData(const QMimeData* source) const {
  const QList<QUrl> urls = source->urls();
  // all_of is true for an empty list, hence the isEmpty test. One URL that is not local leaves the
  // decision to the base class.
  const bool files = !urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& url) {
    return url.isLocalFile();
  });
  return !files && QPlainTextEdit::canInsertFromMimeData(source);
}

void CKelvoraView::OnFilePrint() { PrintWithDialog(*this, TextPrintJob(*this)); }
void CKelvoraView::OnFilePrintDirect() { PrintDirect(*this, TextPrintJob(*this)); }
void CKelvoraView::OnFilePrintPreview() { PrintPreview(*this, TextPrintJob(*this)); }

// Claim the table's keys before a window-wide shortcut can take them.
bool CKelvoraView::event(QEvent* event) {
  // Accepting ShortcutOverride makes Qt deliver the key as a normal key press instead of
  // triggering the shortcut.
  if (event->type() == QEvent::ShortcutOverride &&
      EditKeyOf(*static_cast<QKeyEvent*>(event)) != EditKey::None) {
    event->accept();
    return true;
  }
  return QPlainTextEdit::event(event);
}

void CKelvoraView::keyPressEvent(QKeyEvent* event) {
  switch (EditKeyOf(*event)) {
    case EditKey::Undo:
      undo();
      break;
    case EditKey::Cut:
      cut();
      break;
    case EditKey::Copy:
      copy();
      break;
    case EditKey::Paste:
      paste();
      break;
    case EditKey::None:
      QPlainTextEdit::keyPressEvent(event);
      // Returns before accept(), as the base class decides whether it used the key.
      return;
  }
  event->accept();
}
