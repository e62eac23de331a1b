// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/HistoryView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "history/ClubHistory.h"
#include "history/HistoryShelf.h"
#include "platform/Cp932.h"
#include "platform/Platform.h"
#include "platform/UiFonts.h"
#include "views/PlaceChart.h"
#include "views/SummaryLabel.h"
#include "views/ViewDocument.h"

namespace {

// Shows one of the cross-season tables and keeps it in step with the document's title in both
// directions. A title resolves to a kind and club names, which decide the visible parts and the
// chosen clubs; ShowChosen then builds the table and, where clubs are chosen, gives the document
// the matching title. A changed title comes back through the callback set in OnInitialUpdate and
// settles there, because choosing the club already chosen emits no signal. Double clicks on linked
// rows go to one handler shared by the history lists.
HistoryLinkHandler& LinkHandler() {
  static HistoryLinkHandler handler;
  return handler;
}

// Null when there is no shelf, so callers must check it before they build a table.
const CLeagueHistory* CurrentHistory() {
  CHistoryShelf* shelf = CurrentHistoryShelf();
  return shelf ? &shelf->Get() : nullptr;
}

}  // namespace

// Replaces the handler for all history lists at once. With an empty one, double clicks fall
// through to the base list.
void SetHistoryLinkHandler(HistoryLinkHandler handler) { LinkHandler() = std::move(handler); }

CHistoryList::CHistoryList(IViewDocument* doc, QWidget* parent) : CListViewEx(doc, parent) {
  setObjectName("historyList");
}

void CHistoryList::Show(std::unique_ptr<CHistoryTable> table) { SetTable(std::move(table)); }

void CHistoryList::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  const auto* table = dynamic_cast<const CHistoryTable*>(Table());
  if (table && index.isValid() && LinkHandler()) {
    // The link is a copy, so it stays valid even if the handler gives this list another table.
    const HistoryLink link = table->LinkOf(index.row());
    if (link.IsMatch() || !link.title.empty()) {
      LinkHandler()(this, link);
      return;
    }
  }
  CListViewEx::mouseDoubleClickEvent(event);
}

CHistoryView::CHistoryView(IViewDocument* doc, QWidget* parent)
    : QWidget(parent),
      m_doc(doc),
      m_club(new QComboBox(this)),
      m_other(new QComboBox(this)),
      m_list(new CHistoryList(doc, this)),
      m_summary(new CSummaryLabel(this)),
      m_chart(new CPlaceChart(this)) {
  setObjectName("historyView");
  m_club->setObjectName("historyClub");
  m_other->setObjectName("historyOther");
  m_summary->setObjectName("historySummary");
  for (QComboBox* chooser : {m_club, m_other}) {
    chooser->setFont(DialogFont());
    chooser->setMaxVisibleItems(20);
    // The signal also comes for index changes made in code, which is why FillChoosers blocks it
    // while it refills the items.
    connect(chooser, &QComboBox::currentIndexChanged, this, &CHistoryView::ShowChosen);
  }
  m_summary->setFont(DisplayFont());
  auto* choosers = new QHBoxLayout;
  choosers->addWidget(m_club);
  choosers->addWidget(m_other);
  choosers->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(choosers);
  layout->addWidget(m_list, 3);
  layout->addWidget(m_summary);
  layout->addWidget(m_chart, 2);
  setFocusProxy(m_list);
}

void CHistoryView::OnInitialUpdate() {
  ShowTitle(m_doc ? m_doc->ShownTitle().toStdString() : std::string(kRecordsTitle));
  // Every window of the document shows the clubs its title names.
  if (m_doc && !m_followsTitle) {
    // The flag keeps a repeated OnInitialUpdate from registering the callback a second time.
    m_followsTitle = true;
    m_doc->OnTitleChanged(this, [this] {
      const HistoryTitle named = ResolveHistoryTitle(m_doc->ShownTitle().toStdString());
      // A title of another kind does not change what this window shows.
      if (named.kind != m_title.kind) return;
      ChooseNamed(m_club, named.club);
      ChooseNamed(m_other, named.other);
    });
  }
}

// `m_title` must be set first, since the calls below read it. The closing ShowChosen is needed
// because filling may leave the indexes as they were or change them with signals blocked, and then
// nothing else would build the table.
void CHistoryView::ShowTitle(const std::string& utf8Title) {
  m_title = ResolveHistoryTitle(utf8Title);
  const bool clubs =
      m_title.kind == HistoryKind::kClubHistory || m_title.kind == HistoryKind::kHeadToHead;
  m_club->setVisible(clubs);
  m_other->setVisible(m_title.kind == HistoryKind::kHeadToHead);
  m_summary->setVisible(m_title.kind == HistoryKind::kHeadToHead);
  m_chart->setVisible(m_title.kind == HistoryKind::kClubHistory);
  FillChoosers();
  ShowChosen();
}

// Item k of both choosers is `m_clubs[k]`, a match that Chosen and ChooseNamed depend on, so the
// list and the items are refilled together.
void CHistoryView::FillChoosers() {
  WaitCursor wait;
  const CLeagueHistory* history = CurrentHistory();
  m_clubs = history ? history->Clubs() : std::vector<std::string>{};
  for (QComboBox* chooser : {m_club, m_other}) {
    // Clearing and adding the first item change the index; unblocked, each change would build a
    // table from half-filled choosers.
    const QSignalBlocker blocker(chooser);
    chooser->clear();
    for (const std::string& club : m_clubs) chooser->addItem(FromCp932(club));
  }
  ChooseNamed(m_club, m_title.club);
  ChooseNamed(m_other, m_title.other);
  // With no second club named, the other chooser still stands at item 0. If the first does too,
  // item 1 is taken so that two different clubs meet; the signal can stay blocked because
  // ShowTitle shows the choice afterwards.
  if (m_title.other.empty() && m_other->count() > 1 &&
      m_other->currentIndex() == m_club->currentIndex()) {
    const QSignalBlocker blocker(m_other);
    m_other->setCurrentIndex(1);
  }
}

// Leaves the chooser alone for an empty name, an unknown club or no history. Otherwise the name
// that FindClub returns is looked up in `m_clubs` for its item number, and a change of index runs
// ShowChosen.
void CHistoryView::ChooseNamed(QComboBox* chooser, const std::string& utf8Club) {
  const CLeagueHistory* history = CurrentHistory();
  if (utf8Club.empty() || !history) return;
  // Any season's name of the club chooses it.
  const std::optional<std::string> club =
      history->FindClub(ToCp932(QString::fromStdString(utf8Club)));
  const auto found = club ? std::find(m_clubs.begin(), m_clubs.end(), *club) : m_clubs.end();
  if (found != m_clubs.end()) chooser->setCurrentIndex(static_cast<int>(found - m_clubs.begin()));
}

// An empty chooser has index -1 and gives an empty name.
std::string CHistoryView::Chosen(const QComboBox* chooser) const {
  const int k = chooser->currentIndex();
  return k >= 0 && k < static_cast<int>(m_clubs.size()) ? m_clubs[k] : std::string();
}

// Goes through ShowTitle so that the club list is read again as well as the table.
void CHistoryView::Recompute() {
  ShowTitle(m_doc ? m_doc->ShownTitle().toStdString() : std::string());
}

void CHistoryView::ShowChosen() {
  WaitCursor wait;
  const CLeagueHistory* history = CurrentHistory();
  // The list keeps what it showed before.
  if (!history) return;
  const std::string club = Chosen(m_club);
  const std::string other = Chosen(m_other);
  std::string title;
  switch (m_title.kind) {
    case HistoryKind::kClubHistory:
      m_list->Show(std::make_unique<CClubHistoryTable>(*history, club));
      m_chart->SetSeries(PlaceSeries(*history, club));
      title = ClubHistoryTitle(FromCp932(club).toStdString());
      break;
    case HistoryKind::kHeadToHead: {
      auto table = std::make_unique<CHeadToHeadTable>(*history, club, other);
      QStringList lines;
      // The summary must be read before the table is moved into the list, which leaves `table`
      // null.
      for (const std::string& line : table->Summary()) lines << FromCp932(line);
      m_summary->setText(lines.join('\n'));
      m_list->Show(std::move(table));
      title = HeadToHeadTitle(FromCp932(club).toStdString(), FromCp932(other).toStdString());
      break;
    }
    case HistoryKind::kAllTime:
      m_list->Show(std::make_unique<CAllTimeTable>(*history, m_title.league));
      break;
    case HistoryKind::kRecords:
      m_list->Show(std::make_unique<CRecordsTable>(*history));
      break;
    case HistoryKind::kNone:
      break;
  }
  // The all-time and records tables leave `title` empty and so keep the document's title; the
  // comparison avoids a retitle that would change nothing.
  if (m_doc && !title.empty() && title != m_doc->ShownTitle().toStdString()) {
    m_doc->Retitle(QString::fromStdString(title));
  }
}
