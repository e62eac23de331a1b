// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiSeam.h"

#include <QDialog>
#include <QFileDialog>

namespace {

// Sends modal boxes and dialogs through one replaceable object. Ui() returns what g_ui points to,
// which starts as the Qt implementation and is never null, because SetUi turns null into that
// default. The Qt calls return only once the user has answered, so callers can use the result at
// once.
class QtUi final : public IUi {
 public:
  void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon) override {
    QMessageBox box(icon, AppTitle(), text, QMessageBox::Ok, owner);
    box.exec();
  }

  QMessageBox::StandardButton AskYesNoCancel(QWidget* owner, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, AppTitle(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    box.setEscapeButton(QMessageBox::Cancel);
    const int result = box.exec();
    // Any result but Yes or No counts as Cancel, so closing the box is never taken for an answer
    // to the question.
    return result == QMessageBox::Yes || result == QMessageBox::No
               ? static_cast<QMessageBox::StandardButton>(result)
               : QMessageBox::Cancel;
  }

  QString AskOpenFileName(QWidget* owner, const QString& caption, const QString& dir) override {
    return QFileDialog::getOpenFileName(owner, caption, dir);
  }

  QStringList AskOpenFileNames(QWidget* owner, const QString& caption, const QString& dir,
                               const QString& filter) override {
    return QFileDialog::getOpenFileNames(owner, caption, dir, filter);
  }

  QString AskSaveFileName(QWidget* owner, const QString& caption,
                          const QString& proposed) override {
    return QFileDialog::getSaveFileName(owner, caption, proposed);
  }

  int RunModal(QDialog& dialog) override { return dialog.exec(); }
};

QtUi g_qtUi;
IUi* g_ui = &g_qtUi;

}  // namespace

IUi& Ui() { return *g_ui; }

IUi* SetUi(IUi* ui) {
  // Handed back so that the caller can reinstall it; only the pointer is kept, so an installed
  // object must outlive its use.
  IUi* previous = g_ui;
  g_ui = ui ? ui : &g_qtUi;
  return previous;
}

QString AppTitle() { return QString::fromUtf8("ケルボラ V1.00"); }
