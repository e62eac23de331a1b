// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdoc/TextPrinting.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <memory>

#include "platform/UiSeam.h"

namespace {

// Lives as long as the application, so that set-up choices last for the session.
class PrinterHolder : public QObject {
 public:
  PrinterHolder() : QObject(qApp), printer(QPrinter::HighResolution) {}
  QPrinter printer;
};

// The caption of the child window that shows `text` names the print job.
QString JobName(const QWidget& text) {
  for (const QWidget* widget = &text; widget; widget = widget->parentWidget()) {
    if (qobject_cast<const QMdiSubWindow*>(widget)) return widget->windowTitle();
  }
  return text.windowTitle();
}

void Print(QPlainTextEdit& text, QPrinter& printer) {
  printer.setDocName(JobName(text));
  // The screen font is sized in pixels, which would print as specks at the printer's
  // resolution: print a copy in the same size in points.
  QFont font = text.font();
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / text.logicalDpiY());
  const std::unique_ptr<QTextDocument> copy(text.document()->clone());
  copy->setDefaultFont(font);
  copy->print(&printer);
}

}  // namespace

QPrinter& CurrentPrinter() {
  static PrinterHolder* holder = new PrinterHolder;
  return holder->printer;
}

void PrintWithDialog(QPlainTextEdit& text) {
  QPrintDialog dialog(&CurrentPrinter(), &text);
  dialog.setWindowTitle(QString::fromUtf8("印刷"));
  if (Ui().RunModal(dialog) == QDialog::Accepted) Print(text, CurrentPrinter());
}

void PrintDirect(QPlainTextEdit& text) {
  QPrinter& printer = CurrentPrinter();
  // Without printers the printer falls back to a PDF file, which needs a name.
  if (QPrinterInfo::availablePrinterNames().isEmpty() && printer.outputFileName().isEmpty()) {
    Ui().ShowMessage(&text, QString::fromUtf8("印刷に使うプリンタがありません。"));
    return;
  }
  Print(text, printer);
}

void PrintPreview(QPlainTextEdit& text) {
  QPrintPreviewDialog dialog(&CurrentPrinter(), &text);
  dialog.setWindowTitle(QString::fromUtf8("印刷プレビュー"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &text,
                   [&text](QPrinter* printer) { Print(text, *printer); });
  Ui().RunModal(dialog);
}

void PrinterSetup(QWidget* owner) {
  QPageSetupDialog dialog(&CurrentPrinter(), owner);
  dialog.setWindowTitle(QString::fromUtf8("印刷設定"));
  Ui().RunModal(dialog);
}
