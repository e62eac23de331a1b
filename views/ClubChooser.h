// SPDX-License-Identifier: GPL-3.0-or-later
// The club chooser above a list: "クラブ:" and a list of "すべてのクラブ" and the clubs
// the table holds. The list view does the filtering.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QComboBox;

class CClubChooser final : public QWidget {
  Q_OBJECT

 public:
  explicit CClubChooser(QWidget* parent);

  // The clubs offered (Shift-JIS) and the one chosen (empty: every club).
  void SetClubs(const std::vector<std::string>& clubs, const std::string& chosen);
  // Shows `chosen` as the choice, without signalling it.
  void ShowChoice(const std::string& chosen);

 signals:
  // A club was chosen (Shift-JIS), or every club (empty).
  void clubChosen(const std::string& club);

 private:
  QComboBox* m_list;
  std::vector<std::string> m_clubs;
};
