// SPDX-License-Identifier: GPL-3.0-or-later
// The seam for everything modal that the widget layer shows: message boxes, the
// save question, file-name dialogs and modal dialogs. The program installs nothing and
// gets the Qt implementation; tests install tests/support/ScriptedUi.h, which records
// each call and returns preset answers, so that no test blocks in a modal loop.
//
// Rule for every helper: never call QMessageBox::*, QFileDialog::get* or
// QDialog::exec() directly; go through Ui().
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

class IUi {
 public:
  virtual ~IUi() = default;
  // A modal box with an OK button, captioned with the program's name.
  virtual void ShowMessage(QWidget* owner, const QString& text,
                           QMessageBox::Icon icon = QMessageBox::Warning) = 0;
  // Yes / No / Cancel, captioned with the program's name; returns the button chosen
  // (Cancel when the box is closed otherwise).
  virtual QMessageBox::StandardButton AskYesNoCancel(QWidget* owner, const QString& text) = 0;
  // An existing file to open, or empty when cancelled.
  virtual QString AskOpenFileName(QWidget* owner, const QString& caption, const QString& dir) = 0;
  // Existing files to open, of the kinds `filter` names, or none when cancelled.
  virtual QStringList AskOpenFileNames(QWidget* owner, const QString& caption, const QString& dir,
                                       const QString& filter) = 0;
  // A file name to save to (suggested: `proposed`), or empty when cancelled.
  virtual QString AskSaveFileName(QWidget* owner, const QString& caption,
                                  const QString& proposed) = 0;
  // Runs `dialog` modally and returns its result (QDialog::exec()).
  virtual int RunModal(QDialog& dialog) = 0;
};

// The seam in use (the Qt implementation unless a test installed another).
IUi& Ui();
// Installs `ui` (not owned) and returns the previous one; nullptr restores Qt's.
IUi* SetUi(IUi* ui);

// The caption of every box of the program: "ケルボラ V1.00".
QString AppTitle();
