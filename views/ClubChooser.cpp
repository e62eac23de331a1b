// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ClubChooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/Cp932.h"
#include "platform/UiFonts.h"

// Offers the clubs in a drop-down and reports the user's pick in the bytes the caller supplied.
// Entry 0 stands for every club and is reported as an empty string, so entry i belongs to
// m_clubs[i - 1]. The signal hangs on activated, which Qt emits for the user's choice and not for
// a change made by code.
CClubChooser::CClubChooser(QWidget* parent) : QWidget(parent), m_list(new QComboBox(this)) {
  setObjectName("clubFilter");
  setFont(DialogFont());
  m_list->setObjectName("clubFilterChoice");
  m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* label = new QLabel(QString::fromUtf8("クラブ(&L):"), this);
  label->setBuddy(m_list);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(label);
  layout->addWidget(m_list);
  layout->addStretch();
  connect(m_list, &QComboBox::activated, this, [this](int index) {
    emit clubChosen(index > 0 && index <= static_cast<int>(m_clubs.size()) ? m_clubs[index - 1]
                                                                           : std::string());
  });
}

void CClubChooser::SetClubs(const std::vector<std::string>& clubs, const std::string& chosen) {
  const QSignalBlocker quiet(m_list);
  // Entries and m_clubs must be replaced together, as a pick is looked up by position.
  m_clubs = clubs;
  m_list->clear();
  m_list->addItem(QString::fromUtf8("すべてのクラブ"));
  for (const std::string& club : clubs) m_list->addItem(FromCp932(club));
  ShowChoice(chosen);
}

void CClubChooser::ShowChoice(const std::string& chosen) {
  const QSignalBlocker quiet(m_list);
  const auto at = std::find(m_clubs.begin(), m_clubs.end(), chosen);
  // The third club is entry 3; an empty or unlisted name falls back to entry 0.
  m_list->setCurrentIndex(at == m_clubs.end() ? 0 : static_cast<int>(at - m_clubs.begin()) + 1);
}
