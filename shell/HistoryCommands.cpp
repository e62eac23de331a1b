// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HistoryCommands.h"

#include <QAction>
#include <QMenu>

#include "platform/Platform.h"
#include "results/MatchResultLauncher.h"
#include "season/SeasonLibrary.h"
#include "shell/CommandIds.h"
#include "shell/DocTemplate.h"
#include "shell/KelvoraApp.h"
#include "shell/MainFrame.h"
#include "views/HistoryView.h"

namespace {

// Ties each cross-season menu item to a window through its title: the same string is the item's
// text and what Open passes to the history template. Rows in views come back through one shared
// link handler, which the constructor installs and the destructor clears because it captures the
// object. OpenLink tries a link as a match, then as a history title, then as a season view. Open
// returns null until the history template is registered, which happens after this object is made.
struct HistoryItem {
  int id;
  std::string title;  // UTF-8, also the item's text
};

std::vector<HistoryItem> Items() {
  return {{Cmd::kClubHistory, kClubHistoryTitle}, {Cmd::kHeadToHead, kHeadToHeadTitle},
          {Cmd::kJ1AllTime, AllTimeTitle("J1")},  {Cmd::kJ2AllTime, AllTimeTitle("J2")},
          {Cmd::kJ3AllTime, AllTimeTitle("J3")},  {Cmd::kLeagueRecords, kRecordsTitle}};
}

}  // namespace

CHistoryCommands::CHistoryCommands(CKelvoraApp& app, CMainFrame& frame)
    : QObject(&frame), m_app(app), m_frame(frame) {
  setObjectName("historyCommands");
  QMenu* menu = frame.RecordMenu();
  if (menu) menu->addSeparator();
  for (const HistoryItem& item : Items()) {
    // The action belongs to this object, not to the menu, so it exists even when the frame has no
    // record menu.
    auto* action = new QAction(QString::fromStdString(item.title), this);
    action->setObjectName("history" + QString::number(item.id));
    action->setData(item.id);
    action->setStatusTip(QString::fromStdString(item.title + "を表示します。"));
    connect(action, &QAction::triggered, this, [this, title = item.title] { Open(title); });
    if (menu) menu->addAction(action);
  }
  SetHistoryLinkHandler([this](QWidget* view, const HistoryLink& link) { OpenLink(view, link); });
}

CHistoryCommands::~CHistoryCommands() { SetHistoryLinkHandler(nullptr); }

CKelvoraDoc* CHistoryCommands::Open(const std::string& utf8Title) {
  CDocTemplate* docTemplate = m_app.Template(Res::kHistory);
  // The window names no season: its document has no view key, only its title.
  return docTemplate ? docTemplate->OpenView(ViewKey{}, QString::fromStdString(utf8Title))
                     : nullptr;
}

void CHistoryCommands::OpenLink(QWidget*, const HistoryLink& link) {
  if (link.IsMatch()) {
    const CSeasonData* store = g_pSeasonLibrary ? g_pSeasonLibrary->Get(link.season) : nullptr;
    if (store) RunMatchResultDialogIn(&m_frame, store, link.comp, link.roundNo, link.homeTeam);
    // A match link ends here even if its season has no store; it never falls through to the title
    // checks.
    return;
  }
  if (ResolveHistoryTitle(link.title).kind != HistoryKind::kNone) {
    Open(link.title);
    return;
  }
  // What remains is read as the title of a season's view; a title that resolves to no view is
  // ignored.
  const ViewKey key = ResolveViewKey(CurrentSeasons(), link.title);
  if (key.IsView()) m_frame.OpenView(key);
}
