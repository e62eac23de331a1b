// SPDX-License-Identifier: GPL-3.0-or-later
// The MDI child window of every document: one view, the template's icon, the
// document's title as caption (with ":1", ":2", ... while several windows show one
// document).
#pragma once

#include <QMdiSubWindow>

class CKelvoraDoc;

// Whether `object` has the slot `slot`(): a view takes part in a command or an update
// by having the slot.
bool HasSlot(const QObject* object, const char* slot);

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  // Registers with `doc`; the template then sets the view as widget.
  CChildFrame(CKelvoraDoc* doc, const QIcon& icon);
  ~CChildFrame() override;

  CKelvoraDoc* GetDocument() const { return m_doc; }
  QWidget* GetView() const { return widget(); }
  // Calls the view's slot `slot`() when it has one.
  void CallViewSlot(const char* slot) const;
  // 0: caption without a number.
  void SetWindowNumber(int number);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddDesktopCloseKey();
  void UpdateCaption();

  CKelvoraDoc* m_doc;
  int m_windowNumber = 0;
};
