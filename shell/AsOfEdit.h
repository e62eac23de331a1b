// SPDX-License-Identifier: GPL-3.0-or-later
// The as-of date (基準日) control: a day from the season's first match day to its last,
// or, one step below them, none: "最終" for a season that is over, "今日" for one being
// played. On the toolbar and in the 基準日 dialog.
#pragma once

#include <QDateEdit>
#include <QDialog>
#include <optional>

#include "season/AsOfDate.h"

class QLabel;

// The season the control offers the days of.
struct AsOfSeason {
  SeasonCalendar calendar;
  SeasonSpan span;
  LocalDate today;
};

// The days of a store's season, as of today read now; 2001's March to December without one.
AsOfSeason AsOfSeasonOf(const class CSeasonData* store);

class CAsOfEdit final : public QDateEdit {
  Q_OBJECT

 public:
  explicit CAsOfEdit(QWidget* parent = nullptr);

  std::optional<MonthDay> AsOf() const;
  // Shows `asOf` without signalling a change.
  void ShowAsOf(const std::optional<MonthDay>& asOf);
  // Offers the days of `season` and shows `asOf` among them, without signalling.
  void ShowSeason(const AsOfSeason& season, const std::optional<MonthDay>& asOf);
  const AsOfSeason& Season() const { return m_season; }

 signals:
  void asOfChosen(const std::optional<MonthDay>& asOf);

 private:
  AsOfSeason m_season;
};

// The 基準日 dialog: the same control with OK and キャンセル.
class CAsOfDlg final : public QDialog {
  Q_OBJECT

 public:
  CAsOfDlg(const std::optional<MonthDay>& asOf, const AsOfSeason& season,
           QWidget* parent = nullptr);
  std::optional<MonthDay> AsOf() const { return m_edit->AsOf(); }

 private:
  CAsOfEdit* m_edit;
};
