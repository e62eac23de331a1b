// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ClubSeasonView.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/Cp932.h"
#include "platform/Platform.h"
#include "platform/UiFonts.h"
#include "season/SeasonLibrary.h"
#include "views/SeasonTables.h"
#include "views/SummaryLabel.h"
#include "views/ViewDocument.h"
#include "views/ViewTitles.h"

// Fills a combo box with the season's clubs and shows the chosen club's matches in a list, with
// summary lines below. The combo box is the single place where the choice lives: the user,
// SelectClub and a changed document title all move its index, and its signal runs ShowChosen,
// which fills list and summary and writes the club back into the title. m_clubs holds the
// Shift-JIS names behind the displayed items at the same indexes, so both must be refilled
// together. Nothing can be chosen until OnInitialUpdate has loaded the clubs.
CClubSeasonList::CClubSeasonList(const CSeasonData* season, IViewDocument* doc, QWidget* parent)
    : CListViewEx(doc, parent), m_season(season) {
  setObjectName("clubSeasonList");
}

std::vector<std::string> CClubSeasonList::ShowClub(const std::string& club) {
  WaitCursor wait;
  // Remembered so that Fill, which is given no club, can rebuild the same season.
  m_club = club;
  auto table = MakeClubSeasonTable(m_season, club);
  // Taken before the table is moved into the list; `table` must not be used after that.
  std::vector<std::string> summary = table->Summary();
  SetTable(std::move(table));
  return summary;
}

void CClubSeasonList::Fill(const ViewKey&, const QString&) { ShowClub(m_club); }

CClubSeasonView::CClubSeasonView(const CSeasonData* season, IViewDocument* doc, QWidget* parent)
    : QWidget(parent),
      m_season(season),
      m_doc(doc),
      m_chooser(new QComboBox(this)),
      m_list(new CClubSeasonList(season, doc, this)),
      m_summary(new CSummaryLabel(this)) {
  setObjectName("clubSeasonView");
  m_chooser->setObjectName("clubChooser");
  m_summary->setObjectName("clubSummary");
  m_summary->setFont(DisplayFont());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(m_chooser, 0, Qt::AlignLeft);
  layout->addWidget(m_list, 1);
  layout->addWidget(m_summary);
  setFocusProxy(m_list);
  connect(m_chooser, &QComboBox::currentIndexChanged, this, &CClubSeasonView::ShowChosen);
}

void CClubSeasonView::OnInitialUpdate() {
  // The season of the window's key; a further window on the document shows its club.
  const std::string title = m_doc ? m_doc->ShownTitle().toStdString() : std::string();
  if (m_doc) m_season = SeasonStoreFor(m_doc->Key().season, m_season);
  // The list builds its table from its own season pointer, so it needs the new one before
  // ShowChosen runs.
  m_list->SetSeason(m_season);
  m_clubs.clear();
  // The first item added to an empty combo box becomes current, which would run ShowChosen on a
  // half-filled list and retitle the document to the first club. The blocker lasts to the end of
  // the function, so the selection below is silent too and ShowChosen has to be called by hand.
  const QSignalBlocker blocker(m_chooser);
  m_chooser->clear();
  if (m_season) {
    for (const ClubChoice& club : ClubChoices(*m_season)) {
      m_clubs.push_back(club.name);
      m_chooser->addItem(FromCp932(club.name));
    }
  }
  SelectShownClub(title);
  ShowChosen();
  // Every window of the document shows the club its title names.
  if (m_doc && !m_followsTitle) {
    m_doc->OnTitleChanged(this, [this] { FollowTitle(); });
    m_followsTitle = true;
  }
}

void CClubSeasonView::SelectShownClub(const std::string& utf8Title) {
  const QString club = QString::fromStdString(std::string(ClubOfTitle(utf8Title)));
  const int index = club.isEmpty() ? -1 : m_chooser->findText(club);
  // A title without a known club leaves the choice alone; passing -1 would clear it.
  if (index >= 0) m_chooser->setCurrentIndex(index);
}

void CClubSeasonView::FollowTitle() { SelectShownClub(m_doc->ShownTitle().toStdString()); }

void CClubSeasonView::Recompute() { ShowChosen(); }

// Compares Shift-JIS bytes, not display text. Choosing the club already shown returns true but
// emits no index change, so nothing is rebuilt.
bool CClubSeasonView::SelectClub(const std::string& club) {
  const auto found = std::find(m_clubs.begin(), m_clubs.end(), club);
  if (found == m_clubs.end()) return false;
  m_chooser->setCurrentIndex(static_cast<int>(found - m_clubs.begin()));
  return true;
}

void CClubSeasonView::ShowChosen() {
  const int chosen = m_chooser->currentIndex();
  // The index is -1 while the chooser is empty; the club is then an empty name and the summary is
  // blanked.
  const std::string club =
      chosen >= 0 && chosen < static_cast<int>(m_clubs.size()) ? m_clubs[chosen] : std::string();
  QStringList lines;
  for (const std::string& line : m_list->ShowClub(club)) lines << FromCp932(line);
  m_summary->setText(club.empty() ? QString() : lines.join('\n'));
  if (m_doc) {
    const std::string title = m_doc->ShownTitle().toStdString();
    const std::string named =
        ClubSeasonTitle(m_doc->DataTitle().toStdString(), FromCp932(club).toStdString());
    // Retitles only on a real difference, so a window that merely follows the title does not set
    // it again.
    if (named != title) m_doc->Retitle(QString::fromStdString(named));
  }
}
