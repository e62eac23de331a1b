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
  // Calls the view's slot `slot`() now if the window can be seen; a minimized window,
  // or one that windows above it cover whole, calls it when it is next shown, drawn
  // or activated (so that a command on it works on what it calls).
  void CallViewSlotWhenSeen(const char* slot);
  bool IsSeen() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void AddDesktopCloseKey();
  void UpdateCaption();

  void CallDueSlot();

  CKelvoraDoc* m_doc;
  int m_windowNumber = 0;
  const char* m_dueSlot = nullptr;  // a slot waiting for the window to be seen
};
