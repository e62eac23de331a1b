// SPDX-License-Identifier: GPL-3.0-or-later
// The modal "対戦結果" dialog: a competition, a round and one of the round's teams pick
// a match, whose date, kick-off, stadium, weather, attendance, referees and score the
// seven value boxes show. The selections are the dialog's only state.
#pragma once

#include <QDialog>
#include <string>

class CSeasonData;
class MatchValueBox;
class QComboBox;
class QRect;

class CMatchResultDlg : public QDialog {
  Q_OBJECT

 public:
  // `store` may be null or lack a competition's matches: the values are then empty.
  explicit CMatchResultDlg(const CSeasonData* store, QWidget* parent = nullptr);

  // Chooses competition `comp`, round `roundNo` (1 up) and the match whose home team
  // is `homeTeam` (Shift-JIS); a match that is not there leaves the round's first.
  void ChooseMatch(int comp, int roundNo, const std::string& homeTeam);

 private:
  void CreateControls();
  QComboBox* AddList(const char* name, const QRect& dropped);
  MatchValueBox* AddValueBox(const char* name, const QRect& rect);
  void AddLabel(const QString& text, const QRect& rect);

  void FillCompetitions();
  void FitCompetitionList();
  void FillRounds();
  void FillTeams();
  void ShowMatch();

  void OnCompetitionChanged();
  void OnRoundChanged();
  void OnTeamChanged(QComboBox* chosen, QComboBox* other);

  const CSeasonData* m_store;
  MatchValueBox* m_awayScore = nullptr;
  MatchValueBox* m_homeScore = nullptr;
  MatchValueBox* m_referees = nullptr;
  MatchValueBox* m_attendance = nullptr;
  MatchValueBox* m_weather = nullptr;
  MatchValueBox* m_stadium = nullptr;
  MatchValueBox* m_dateTime = nullptr;
  QComboBox* m_awayTeams = nullptr;
  QComboBox* m_homeTeams = nullptr;
  QComboBox* m_rounds = nullptr;
  QComboBox* m_competitions = nullptr;
};
