// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ChildFrame.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMetaObject>

#include "shell/KelvoraDoc.h"

CChildFrame::CChildFrame(CKelvoraDoc* doc, const QIcon& icon) : m_doc(doc) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("childFrame");
  setWindowIcon(icon);
  AddDesktopCloseKey();
  connect(doc, &CKelvoraDoc::titleChanged, this, &CChildFrame::UpdateCaption);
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
    if (platformKeys.isEmpty() || item->shortcuts() != platformKeys) continue;
    if (!platformKeys.contains(desktopKey)) item->setShortcuts(platformKeys + QList{desktopKey});
    return;
  }
}

bool HasSlot(const QObject* object, const char* slot) {
  const QByteArray signature = QByteArray(slot) + "()";
  return object && object->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

void CChildFrame::CallViewSlot(const char* slot) const {
  if (HasSlot(GetView(), slot)) QMetaObject::invokeMethod(GetView(), slot, Qt::DirectConnection);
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
