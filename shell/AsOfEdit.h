// SPDX-License-Identifier: GPL-3.0-or-later
// The as-of date (基準日) control: a month and day from 3月1日 to 12月31日, or "今日"
// (one step below 3月1日), on the toolbar and in the 基準日 dialog.
#pragma once

#include <QDateEdit>
#include <QDialog>
#include <optional>

#include "season/AsOfDate.h"

class CAsOfEdit final : public QDateEdit {
  Q_OBJECT

 public:
  explicit CAsOfEdit(QWidget* parent = nullptr);

  std::optional<MonthDay> AsOf() const;
  // Shows `asOf` without signalling a change.
  void ShowAsOf(const std::optional<MonthDay>& asOf);

 signals:
  void asOfChosen(const std::optional<MonthDay>& asOf);
};

// The 基準日 dialog: the same control with OK and キャンセル.
class CAsOfDlg final : public QDialog {
  Q_OBJECT

 public:
  CAsOfDlg(const std::optional<MonthDay>& asOf, QWidget* parent = nullptr);
  std::optional<MonthDay> AsOf() const { return m_edit->AsOf(); }

 private:
  CAsOfEdit* m_edit;
};
