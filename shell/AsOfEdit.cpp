// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AsOfEdit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The months and days are those of the program's seasons; 2001 has no 29 February,
// and "今日" takes the day before 3月1日.
constexpr int kControlYear = 2001;
const QDate kToday(kControlYear, 2, 28);

}  // namespace

CAsOfEdit::CAsOfEdit(QWidget* parent) : QDateEdit(parent) {
  setObjectName("asOfDate");
  setDateRange(kToday, QDate(kControlYear, kLastAsOfDay.month, kLastAsOfDay.day));
  setSpecialValueText(QString::fromUtf8("今日"));
  setDisplayFormat(QString::fromUtf8("M月d日"));
  setCalendarPopup(false);
  setDate(kToday);
  setToolTip(QString::fromUtf8("基準日"));
  setStatusTip(QString::fromUtf8("表の基準日を変更します。"));
  connect(this, &QDateEdit::dateChanged, this, [this] { emit asOfChosen(AsOf()); });
}

std::optional<MonthDay> CAsOfEdit::AsOf() const {
  if (date() <= kToday) return std::nullopt;
  return MonthDay{date().month(), date().day()};
}

void CAsOfEdit::ShowAsOf(const std::optional<MonthDay>& asOf) {
  const QSignalBlocker blocker(this);
  setDate(asOf ? QDate(kControlYear, asOf->month, asOf->day) : kToday);
}

CAsOfDlg::CAsOfDlg(const std::optional<MonthDay>& asOf, QWidget* parent)
    : QDialog(parent), m_edit(new CAsOfEdit(this)) {
  setObjectName("asOfDialog");
  setWindowTitle(QString::fromUtf8("基準日"));
  m_edit->ShowAsOf(asOf);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("ｷｬﾝｾﾙ"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QString::fromUtf8("表を数える日 (3月1日から12月31日、または今日):"), this));
  layout->addWidget(m_edit);
  layout->addWidget(buttons);
}
