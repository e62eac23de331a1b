// SPDX-License-Identifier: GPL-3.0-or-later
// A UI seam for GUI tests: records every box and modal dialog and answers from
// queues set by the test (empty queue: Cancel, no file name, QDialog::Rejected).
// Installed for the lifetime of the object.
#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/UiSeam.h"

class ScriptedUi final : public IUi {
 public:
  ScriptedUi() { previous_ = SetUi(this); }
  ~ScriptedUi() override { SetUi(previous_); }
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  void ShowMessage(QWidget*, const QString& text, QMessageBox::Icon) override { messages << text; }
  QMessageBox::StandardButton AskYesNoCancel(QWidget*, const QString& text) override {
    questions << text;
    return Pop(answers, QMessageBox::Cancel);
  }
  QString AskOpenFileName(QWidget*, const QString&, const QString&) override {
    return Pop(openNames, QString());
  }
  QStringList AskOpenFileNames(QWidget*, const QString&, const QString&, const QString&) override {
    return Pop(openNameLists, QStringList());
  }
  QString AskSaveFileName(QWidget*, const QString&, const QString&) override {
    return Pop(saveNames, QString());
  }
  // The dialog is fully built and shown-ready here; `onModal` may inspect it.
  int RunModal(QDialog& dialog) override {
    dialogs << dialog.windowTitle();
    return onModal ? onModal(dialog) : QDialog::Rejected;
  }

  QStringList messages;
  QStringList questions;
  QStringList dialogs;  // window titles, in order
  std::deque<QMessageBox::StandardButton> answers;
  std::deque<QString> openNames;
  std::deque<QStringList> openNameLists;
  std::deque<QString> saveNames;
  std::function<int(QDialog&)> onModal;

 private:
  template <typename T>
  static T Pop(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
  }
  IUi* previous_ = nullptr;
};
