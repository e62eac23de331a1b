// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Printing.h"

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

void Run(QWidget& owner, QPrinter& printer, const PrintJob& job) {
  printer.setDocName(ChildCaptionOf(owner));
  job(printer);
}

}  // namespace

QString ChildCaptionOf(const QWidget& widget) {
  for (const QWidget* parent = &widget; parent; parent = parent->parentWidget()) {
    if (qobject_cast<const QMdiSubWindow*>(parent)) return parent->windowTitle();
  }
  return widget.windowTitle();
}

PrintJob TextPrintJob(QPlainTextEdit& text) {
  return [&text](QPrinter& printer) {
    // The screen font is sized in pixels, which would print as specks at the printer's
    // resolution: print a copy in the same size in points.
    QFont font = text.font();
    if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / text.logicalDpiY());
    const std::unique_ptr<QTextDocument> copy(text.document()->clone());
    copy->setDefaultFont(font);
    copy->print(&printer);
  };
}

QPrinter& CurrentPrinter() {
  static PrinterHolder* holder = new PrinterHolder;
  return holder->printer;
}

void PrintWithDialog(QWidget& owner, const PrintJob& job) {
  QPrinter& printer = CurrentPrinter();
  QPrintDialog dialog(&printer, owner.window());
  dialog.setWindowTitle(QString::fromUtf8("印刷"));
  if (Ui().RunModal(dialog) == QDialog::Accepted) Run(owner, printer, job);
  // A page range is chosen for one job: the next direct print or preview has every page.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setPageRanges({});
}

void PrintDirect(QWidget& owner, const PrintJob& job) {
  QPrinter& printer = CurrentPrinter();
  // Without printers the printer falls back to a PDF file, which needs a name.
  if (QPrinterInfo::availablePrinterNames().isEmpty() && printer.outputFileName().isEmpty()) {
    Ui().ShowMessage(&owner, QString::fromUtf8("印刷に使うプリンタがありません。"));
    return;
  }
  Run(owner, printer, job);
}

void PrintPreview(QWidget& owner, const PrintJob& job) {
  // Owned by the main window, not by the view it shows, which it leaves as it is.
  QPrintPreviewDialog dialog(&CurrentPrinter(), owner.window());
  dialog.setWindowTitle(QString::fromUtf8("印刷プレビュー"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &owner,
                   [&owner, &job](QPrinter* printer) { Run(owner, *printer, job); });
  Ui().RunModal(dialog);
}

void PrinterSetup(QWidget* owner) {
  QPageSetupDialog dialog(&CurrentPrinter(), owner);
  dialog.setWindowTitle(QString::fromUtf8("印刷設定"));
  Ui().RunModal(dialog);
}
