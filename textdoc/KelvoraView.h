// SPDX-License-Identifier: GPL-3.0-or-later
// The view of the text template: an editable plain-text window over the text of its
// document, wrapping at the window's width, with the edit keys of the accelerator
// table and the print commands.
#pragma once

#include <QPlainTextEdit>
#include <QPoint>
#include <optional>

class CTextBuffer;

class CKelvoraView : public QPlainTextEdit {
  Q_OBJECT

 public:
  // Shows the text of `buffer`; several views (windows) may share one buffer.
  CKelvoraView(CTextBuffer* buffer, QWidget* parent);

  CTextBuffer* GetBuffer() const { return m_buffer; }

  // Places the caret at the character nearest to `point` of the text area (once the
  // view is shown, as only then are its lines laid out).
  void SetCaretPos(const QPoint& point);

 public slots:
  void OnFilePrint();         // 57607: the print dialog
  void OnFilePrintDirect();   // 57608: the current printer, without a dialog
  void OnFilePrintPreview();  // 57609

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;

 private:
  CTextBuffer* m_buffer;
  std::optional<QPoint> m_pendingCaret;
};
