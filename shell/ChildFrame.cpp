// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ChildFrame.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMetaObject>
#include <QRegion>

#include "shell/KelvoraDoc.h"

// An accepted close deletes the window, and the destructor then unregisters it; `doc` therefore
// has to stay alive until its last frame is gone.
CChildFrame::CChildFrame(CKelvoraDoc* doc, const QIcon& icon) : m_doc(doc) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("childFrame");
  setWindowIcon(icon);
  AddDesktopCloseKey();
  connect(doc, &CKelvoraDoc::titleChanged, this, &CChildFrame::UpdateCaption);
  connect(this, &QMdiSubWindow::aboutToActivate, this, &CChildFrame::CallDueSlot);
  doc->AddFrame(this);
  UpdateCaption();
}

CChildFrame::~CChildFrame() { m_doc->RemoveFrame(this); }

void CChildFrame::SetWindowNumber(int number) {
  m_windowNumber = number;
  UpdateCaption();
}

// The window menu's Close takes the platform's keys (Ctrl+W on most desktops); Ctrl+F4,
// the habit of the desktops with MDI windows, closes the window too.
void CChildFrame::AddDesktopCloseKey() {
  const QList<QKeySequence> platformKeys = QKeySequence::keyBindings(QKeySequence::Close);
  const QKeySequence desktopKey(Qt::CTRL | Qt::Key_F4);
  for (QAction* item : systemMenu() ? systemMenu()->actions() : QList<QAction*>()) {
    // The Close item is known by its shortcuts, not by its text, which may be translated. With an
    // empty platform list every item without keys would match, so nothing is added then.
    if (platformKeys.isEmpty() || item->shortcuts() != platformKeys) continue;
    if (!platformKeys.contains(desktopKey)) item->setShortcuts(platformKeys + QList{desktopKey});
    return;
  }
}

bool HasSlot(const QObject* object, const char* slot) {
  // The meta-object finds a method by its full signature: "OnInitialUpdate" is looked up as
  // "OnInitialUpdate()", so a slot that must take arguments is not found.
  const QByteArray signature = QByteArray(slot) + "()";
  return object && object->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

void CChildFrame::CallViewSlot(const char* slot) const {
  if (HasSlot(GetView(), slot)) QMetaObject::invokeMethod(GetView(), slot, Qt::DirectConnection);
}

bool CChildFrame::IsSeen() const {
  if (!isVisible() || isMinimized()) return false;
  QMdiArea* area = mdiArea();
  if (!area) return true;
  QRegion uncovered(geometry());
  const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
  // The order runs from bottom to top, so the windows after this one lie above it. Two of them
  // that cover one half each leave nothing of the region, and the window counts as unseen.
  for (qsizetype k = stack.indexOf(const_cast<CChildFrame*>(this)) + 1; k < stack.size(); ++k) {
    if (stack[k]->isVisible() && !stack[k]->isMinimized()) uncovered -= stack[k]->geometry();
  }
  return !(uncovered & area->viewport()->rect()).isEmpty();
}

void CChildFrame::CallViewSlotWhenSeen(const char* slot) {
  if (IsSeen()) {
    m_dueSlot = nullptr;
    CallViewSlot(slot);
  } else {
    // Just the pointer is kept, so the name must live until the call, as a string literal does; a
    // later request replaces the waiting one.
    m_dueSlot = slot;
  }
}

void CChildFrame::CallDueSlot() {
  if (!m_dueSlot) return;
  const char* slot = m_dueSlot;
  // Cleared before the call, so that a paint or activation caused by the slot does not run it
  // again.
  m_dueSlot = nullptr;
  CallViewSlot(slot);
}

void CChildFrame::changeEvent(QEvent* event) {
  QMdiSubWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !isMinimized()) CallDueSlot();
}

// Several paints may queue several calls; the first clears m_dueSlot and the rest return at once.
void CChildFrame::paintEvent(QPaintEvent* event) {
  // Uncovered: the view is computed again after this paint, not inside it.
  if (m_dueSlot)
    QMetaObject::invokeMethod(
        this, [this] { CallDueSlot(); }, Qt::QueuedConnection);
  QMdiSubWindow::paintEvent(event);
}

void CChildFrame::UpdateCaption() {
  const QString title = m_doc->GetTitle();
  setWindowTitle((m_windowNumber > 0 ? QString("%1:%2").arg(title).arg(m_windowNumber) : title) +
                 m_doc->GetCaptionMark());
}

// Only the last window of a document asks whether to save it.
void CChildFrame::closeEvent(QCloseEvent* event) {
  if (m_doc->Frames().size() == 1 && !m_doc->SaveModified()) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
}
