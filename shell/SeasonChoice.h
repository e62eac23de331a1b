// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the season: the popup "年度(&Y)" with a submenu per decade ("1990年代")
// holding an item per season, and the season list on the toolbar, kept in step. Picking
// a season in either emits seasonChosen.
#pragma once

#include <QObject>

#include "season/SeasonKey.h"

class QActionGroup;
class SeasonCatalog;
class QComboBox;
class QMenu;
class QWidget;

class CSeasonChoice : public QObject {
  Q_OBJECT

 public:
  explicit CSeasonChoice(QWidget* owner);

  QMenu* Menu() const { return m_menu; }
  QComboBox* Box() const { return m_box; }
  // Lists the seasons of `seasons` in both, replacing any listed before.
  void Fill(const SeasonCatalog& seasons);
  // Shows `season` as chosen in both, without emitting seasonChosen.
  void Show(const SeasonKey& season);

 signals:
  void seasonChosen(const SeasonKey& season);

 private:
  QMenu* m_menu;
  QActionGroup* m_items;
  QComboBox* m_box;
};
