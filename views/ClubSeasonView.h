// SPDX-License-Identifier: GPL-3.0-or-later
// クラブ別成績: a club chooser over the club's league season and its summary.
#pragma once

#include <QWidget>
#include <string>

#include "views/ListViewEx.h"

class CSeasonData;
class QComboBox;
class QLabel;

// The list of the chosen club's matches.
class CClubSeasonList final : public CListViewEx {
  Q_OBJECT

 public:
  CClubSeasonList(const CSeasonData* season, IViewDocument* doc, QWidget* parent);

  // Shows the season of `club` (Shift-JIS) and returns its summary lines.
  std::vector<std::string> ShowClub(const std::string& club);
  void Fill(const ViewKey& key, const QString& dataTitle) override;
  void SetSeason(const CSeasonData* season) { m_season = season; }

 private:
  const CSeasonData* m_season;
  std::string m_club;
};

// Its window's title names the club shown ("2001クラブ別成績 - 磐田"); every window of
// one document shows the same club.
class CClubSeasonView final : public QWidget {
  Q_OBJECT

 public:
  explicit CClubSeasonView(const CSeasonData* season, IViewDocument* doc = nullptr,
                           QWidget* parent = nullptr);

  Q_INVOKABLE void OnInitialUpdate();
  // The as-of date changed: the chosen club's season again.
  Q_INVOKABLE void Recompute();
  // Chooses the club named `club` (Shift-JIS); false for a name that is no club.
  bool SelectClub(const std::string& club);

 private:
  void ShowChosen();
  // Chooses the club the window title `utf8Title` names, if it names one of the season.
  void SelectShownClub(const std::string& utf8Title);
  // The document's title named a club (another window chose it): show that one too.
  void FollowTitle();

  const CSeasonData* m_season;
  IViewDocument* m_doc;
  bool m_followsTitle = false;
  std::vector<std::string> m_clubs;
  QComboBox* m_chooser;
  CClubSeasonList* m_list;
  QLabel* m_summary;
};
