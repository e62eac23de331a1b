// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AsOfEdit.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "season/SeasonData.h"

namespace {

// The editor represents an optional month and day as a full date within a season, with the day
// before the season's first match day standing for no choice. ShowSeason stores the season, sets
// the range and then calls ShowAsOf; AsOf translates the shown date back using that same stored
// season. Changes made through these two methods are silent, while other date changes emit
// asOfChosen. CAsOfDlg puts the same editor into a dialog with OK and Cancel.
QDate ToQDate(const LocalDate& date) { return QDate(date.year, date.month, date.day); }

// The step below the season's first match day stands for no as-of date.
QDate NoAsOfDate(const AsOfSeason& season) { return ToQDate(season.span.first).addDays(-1); }

}  // namespace

AsOfSeason AsOfSeasonOf(const CSeasonData* store) {
  const LocalDate today = Platform().Today();
  // Without a store, or with a span whose first year is 0, the default season from 1 March to 31
  // December is used, so the editor has a valid range.
  if (!store || store->GetSpan().first.year == 0)
    return {{kDefaultSeason, 3}, {{kDefaultSeason, 3, 1}, {kDefaultSeason, 12, 31}}, today};
  return {store->GetCalendar(), store->GetSpan(), today};
}

CAsOfEdit::CAsOfEdit(QWidget* parent) : QDateEdit(parent) {
  setObjectName("asOfDate");
  setDisplayFormat(QString::fromUtf8("M月d日"));
  setCalendarPopup(false);
  setToolTip(QString::fromUtf8("基準日"));
  setStatusTip(QString::fromUtf8("表の基準日を変更します。"));
  // Gives m_season a value before the connection below, whose handler reads it through AsOf.
  ShowSeason(AsOfSeasonOf(nullptr), std::nullopt);
  connect(this, &QDateEdit::dateChanged, this, [this] { emit asOfChosen(AsOf()); });
}

std::optional<MonthDay> CAsOfEdit::AsOf() const {
  // With a first match day of 10 March, 9 March reads as no date and 10 March as a choice.
  if (date() <= NoAsOfDate(m_season)) return std::nullopt;
  return MonthDay{date().month(), date().day()};
}

void CAsOfEdit::ShowAsOf(const std::optional<MonthDay>& asOf) {
  // Keeps dateChanged from reporting a date set by the program as a choice. Called from
  // ShowSeason, this inner blocker restores the blocked state it found, so signals stay off until
  // the outer one ends.
  const QSignalBlocker blocker(this);
  const QDate day =
      asOf ? ToQDate(m_season.calendar.DateOf(asOf->month, asOf->day)) : NoAsOfDate(m_season);
  // At midnight: a new range clamps the old value to its last day's end, and setDate would
  // keep that time, so the lowest day would not read as the range's minimum ("最終").
  setDateTime(QDateTime(day, QTime(0, 0)));
}

void CAsOfEdit::ShowSeason(const AsOfSeason& season, const std::optional<MonthDay>& asOf) {
  const QSignalBlocker blocker(this);
  // Must precede ShowAsOf, which takes the year and the lowest day from m_season.
  m_season = season;
  // Qt shows the special value text only at the minimum, so the range has to begin at the no-date
  // day. Changing the range may also move the current date, hence the blocker above.
  setDateRange(NoAsOfDate(season), ToQDate(season.span.last));
  setSpecialValueText(QString::fromUtf8(NoAsOfText(season.span, season.today)));
  ShowAsOf(asOf);
}

CAsOfDlg::CAsOfDlg(const std::optional<MonthDay>& asOf, const AsOfSeason& season, QWidget* parent)
    : QDialog(parent), m_edit(new CAsOfEdit(this)) {
  setObjectName("asOfDialog");
  setWindowTitle(QString::fromUtf8("基準日"));
  m_edit->ShowSeason(season, asOf);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("ｷｬﾝｾﾙ"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QString::fromUtf8(AsOfRangeText(season.span, season.today).c_str()), this));
  layout->addWidget(m_edit);
  layout->addWidget(buttons);
}
