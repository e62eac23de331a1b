// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchResultDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

#include "platform/Cp932.h"
#include "platform/DropDownList.h"
#include "platform/Platform.h"
#include "platform/UiFonts.h"
#include "results/MatchResultLists.h"
#include "results/MatchValueBox.h"

namespace {

// Replaces the items of a list and selects the first one, without reporting a change.
void ReplaceItems(QComboBox* list, const QStringList& items) {
  // Without the block, clearing and refilling would emit currentIndexChanged and run the handlers
  // on half-filled lists. The price is that whoever refills a list must also refresh what depends
  // on it.
  const QSignalBlocker blocker(list);
  list->clear();
  list->addItems(items);
  // An empty list keeps index -1, which the list functions take as no selection.
  list->setCurrentIndex(0);
}

QStringList FromUtf8(const std::vector<std::string>& texts) {
  QStringList items;
  for (const std::string& text : texts) items << QString::fromStdString(text);
  return items;
}

// Team names reach the dialog as Shift-JIS, unlike the competition and round labels, so they need
// this conversion rather than FromUtf8.
QStringList FromShiftJis(const std::vector<std::string>& texts) {
  QStringList items;
  for (const std::string& text : texts) items << FromCp932(text);
  return items;
}

}  // namespace

// Keeps only the pointer to the store, so the store must outlive the dialog. The fills run from
// the widest choice to the narrowest, since each one reads the selections made by those before it.
CMatchResultDlg::CMatchResultDlg(const CSeasonData* store, QWidget* parent)
    : QDialog(parent), m_store(store) {
  const WaitCursor wait;
  setWindowTitle(QString::fromUtf8("対戦結果"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Has to come before CreateControls, which converts dialog units to pixels from this font.
  setFont(DialogFont());
  CreateControls();
  FillCompetitions();
  FillRounds();
  FillTeams();
  ShowMatch();
  // QDialog centres itself over its parent (or the screen) when it is first shown.
}

// Template 133, in dialog units and in its tab order.
void CMatchResultDlg::CreateControls() {
  const DialogUnits du(font());
  setFixedSize(du.Size(187, 179));
  m_competitions = AddList("competitionList", du.Rect(5, 5, 75, 70));
  m_rounds = AddList("roundList", du.Rect(85, 5, 35, 90));
  AddLabel(QString::fromUtf8("開催日時"), du.Rect(5, 30, 35, 10));
  m_dateTime = AddValueBox("dateTimeValue", du.Rect(50, 25, 130, 15));
  AddLabel(QString::fromUtf8("競技場"), du.Rect(5, 45, 30, 10));
  m_stadium = AddValueBox("stadiumValue", du.Rect(50, 40, 130, 15));
  AddLabel(QString::fromUtf8("天候"), du.Rect(5, 60, 25, 10));
  m_weather = AddValueBox("weatherValue", du.Rect(50, 55, 130, 15));
  AddLabel(QString::fromUtf8("観衆"), du.Rect(5, 75, 15, 10));
  m_attendance = AddValueBox("attendanceValue", du.Rect(50, 70, 130, 15));
  AddLabel(QString::fromUtf8("審判(副)"), du.Rect(5, 90, 30, 10));
  m_referees = AddValueBox("refereesValue", du.Rect(50, 85, 130, 15));
  AddLabel(QString::fromUtf8("ホーム"), du.Rect(5, 105, 30, 10));
  AddLabel(QString::fromUtf8("アウェイ"), du.Rect(130, 105, 30, 10));
  m_homeTeams = AddList("homeTeamList", du.Rect(5, 120, 40, 85));
  m_homeScore = AddValueBox("homeScoreValue", du.Rect(50, 120, 25, 15));
  m_awayScore = AddValueBox("awayScoreValue", du.Rect(95, 120, 25, 15));
  m_awayTeams = AddList("awayTeamList", du.Rect(125, 120, 40, 85));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("okButton");
  ok->setGeometry(du.Rect(70, 165, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName("cancelButton");
  cancel->setGeometry(du.Rect(135, 165, 50, 14));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Connected once all controls exist, as the handlers reach across them. The constructor's own
  // fills do not trigger these, because ReplaceItems blocks the signals.
  connect(m_competitions, &QComboBox::currentIndexChanged, this,
          &CMatchResultDlg::OnCompetitionChanged);
  connect(m_rounds, &QComboBox::currentIndexChanged, this, &CMatchResultDlg::OnRoundChanged);
  // The list the user touched goes first and its partner second, so one handler serves both
  // directions.
  connect(m_homeTeams, &QComboBox::currentIndexChanged, this,
          [this] { OnTeamChanged(m_homeTeams, m_awayTeams); });
  connect(m_awayTeams, &QComboBox::currentIndexChanged, this,
          [this] { OnTeamChanged(m_awayTeams, m_homeTeams); });
}

// `dropped` is the template's rectangle: its height includes the opened list.
QComboBox* CMatchResultDlg::AddList(const char* name, const QRect& dropped) {
  auto* list = new CDropDownList(this);
  list->setObjectName(name);
  // Only the closed height is used for the widget; what is left of the template's height becomes
  // the number of visible rows.
  const int closedHeight = list->sizeHint().height();
  list->setGeometry(dropped.x(), dropped.y(), dropped.width(), closedHeight);
  // For example, 150 px dropped, 24 px closed and 15 px per line give 126 / 15 = 8 rows. The lower
  // bound of 1 covers a rectangle too low for a single row.
  list->setMaxVisibleItems(
      std::max(1, (dropped.height() - closedHeight) / list->fontMetrics().height()));
  return list;
}

MatchValueBox* CMatchResultDlg::AddValueBox(const char* name, const QRect& rect) {
  auto* box = new MatchValueBox(this);
  box->setObjectName(name);
  box->setGeometry(rect);
  return box;
}

void CMatchResultDlg::AddLabel(const QString& text, const QRect& rect) {
  auto* label = new QLabel(text, this);
  label->setGeometry(rect);
}

// The closed competition list shows its names whole ("2001J11stステージ"): wider than
// its template where they need it, with the round list moved along beside it.
void CMatchResultDlg::FitCompetitionList() {
  // Measured from the entries now held, not from the empty list of its creation.
  m_competitions->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  const int needed = m_competitions->sizeHint().width();
  // right() is x + width - 1, so this is one more than the clear space; the move below uses the
  // same measure and so keeps the spacing. A list at x 10, 100 wide, with the rounds at 120 gives
  // 11; widened to 130, its right edge is 139 and the rounds go to 150.
  const int gap = m_rounds->x() - m_competitions->geometry().right();
  const int extra = needed - m_competitions->width();
  // The list only ever grows, so short labels keep the template's width.
  if (extra <= 0) return;
  m_competitions->resize(needed, m_competitions->height());
  m_rounds->move(m_competitions->geometry().right() + gap, m_rounds->y());
}

void CMatchResultDlg::FillCompetitions() {
  ReplaceItems(m_competitions, FromUtf8(MatchResultCompetitionLabels(m_store)));
  FitCompetitionList();
}

// Depends on the competition list's current index, so that list must be filled or changed first.
void CMatchResultDlg::FillRounds() {
  ReplaceItems(m_rounds, FromUtf8(MatchResultRoundLabels(m_store, m_competitions->currentIndex())));
}

// Both lists come from one call and have the same length, which is what lets an index in one name
// the same match in the other.
void CMatchResultDlg::FillTeams() {
  const MatchResultTeams teams =
      MatchResultTeamsOf(m_store, m_competitions->currentIndex(), m_rounds->currentIndex());
  ReplaceItems(m_homeTeams, FromShiftJis(teams.home));
  ReplaceItems(m_awayTeams, FromShiftJis(teams.away));
}

// The home list's index alone picks the match, because OnTeamChanged keeps the away list on the
// same index. With nothing selected, the texts come back empty and the boxes are cleared.
void CMatchResultDlg::ShowMatch() {
  const MatchResultTexts texts =
      MatchResultTextsOf(m_store, m_competitions->currentIndex(), m_rounds->currentIndex(),
                         m_homeTeams->currentIndex());
  m_dateTime->SetValue(FromCp932(texts.dateTime));
  m_stadium->SetValue(FromCp932(texts.stadium));
  m_weather->SetValue(FromCp932(texts.weather));
  m_attendance->SetValue(FromCp932(texts.attendance));
  m_referees->SetValue(FromCp932(texts.referees));
  m_homeScore->SetValue(FromCp932(texts.homeScore));
  m_awayScore->SetValue(FromCp932(texts.awayScore));
}

// Works through the normal signals: each setCurrentIndex that changes a selection runs its
// handler, which refills the lists below it before the next step reads them. The order
// competition, round, team is therefore required.
void CMatchResultDlg::ChooseMatch(int comp, int roundNo, const std::string& homeTeam) {
  if (comp < 0 || comp >= m_competitions->count()) return;
  m_competitions->setCurrentIndex(comp);
  // Tested against the rounds of the competition just chosen. Round numbers start at 1 and items
  // at 0, so round 3 is item 2; an invalid round returns with the competition already switched.
  if (roundNo < 1 || roundNo > m_rounds->count()) return;
  m_rounds->setCurrentIndex(roundNo - 1);
  // Searched in the store's Shift-JIS form, the encoding of homeTeam, rather than in the converted
  // list items. Positions agree because the list was filled from the same call.
  const std::vector<std::string> homes = MatchResultTeamsOf(m_store, comp, roundNo - 1).home;
  const auto found = std::find(homes.begin(), homes.end(), homeTeam);
  if (found != homes.end()) m_homeTeams->setCurrentIndex(static_cast<int>(found - homes.begin()));
}

// Refilling the rounds selects the first one silently, so OnRoundChanged does not run and the
// teams and values have to be refreshed here.
void CMatchResultDlg::OnCompetitionChanged() {
  const WaitCursor wait;
  FillRounds();
  FillTeams();
  ShowMatch();
}

void CMatchResultDlg::OnRoundChanged() {
  const WaitCursor wait;
  FillTeams();
  ShowMatch();
}

// Both team lists always stand for the same match.
void CMatchResultDlg::OnTeamChanged(QComboBox* chosen, QComboBox* other) {
  const WaitCursor wait;
  {
    // Otherwise the partner's change would re-enter this handler with the roles swapped and show
    // the match a second time.
    const QSignalBlocker blocker(other);
    other->setCurrentIndex(chosen->currentIndex());
  }
  ShowMatch();
}
