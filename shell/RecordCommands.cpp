// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RecordCommands.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolBar>

#include "platform/Cp932.h"
#include "platform/Platform.h"
#include "platform/UiSeam.h"
#include "shell/AsOfEdit.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DocTemplate.h"
#include "shell/KelvoraApp.h"
#include "shell/KelvoraDoc.h"
#include "shell/MainFrame.h"
#include "shell/SharedObjects.h"
#include "views/ClubSeasonView.h"

// The frame's actions and toolbar must exist by now, since both are used here.
CRecordCommands::CRecordCommands(CKelvoraApp& app, CMainFrame& frame)
    : QObject(&frame), m_app(app), m_frame(frame), m_asOfEdit(new CAsOfEdit(&frame)) {
  setObjectName("recordCommands");
  connect(frame.Action(Cmd::kAsOfDate), &QAction::triggered, this, &CRecordCommands::AskAsOf);
  frame.ToolBar()->addSeparator();
  frame.ToolBar()->addWidget(m_asOfEdit);
  connect(m_asOfEdit, &CAsOfEdit::asOfChosen, this, &CRecordCommands::ApplyAsOf);
  // seasonChanged reports later choices only, so the season already set is shown here.
  m_asOfEdit->ShowSeason(AsOfSeasonOf(g_pSeasonData), m_asOf);
  connect(&frame, &CMainFrame::seasonChanged, this,
          [this] { m_asOfEdit->ShowSeason(AsOfSeasonOf(g_pSeasonData), m_asOf); });
  SetCellLinkHandler([this](QWidget* view, const CellLinks& links) { OpenLinks(view, links); });
}

// The handler captures `this`, so it must not outlive the object.
CRecordCommands::~CRecordCommands() { SetCellLinkHandler(nullptr); }

// The toolbar control and the dialog both end here. The store gets the date before any view
// recomputes, so that the views compute from the new one.
void CRecordCommands::ApplyAsOf(const std::optional<MonthDay>& asOf) {
  WaitCursor wait;
  m_asOf = asOf;
  m_asOfEdit->ShowAsOf(asOf);
  SetSeasonAsOf(asOf);
  for (CDocTemplate* docTemplate : m_app.Templates()) {
    for (CKelvoraDoc* doc : docTemplate->GetDocuments()) {
      for (CChildFrame* frame : doc->Frames()) frame->CallViewSlotWhenSeen("Recompute");
    }
  }
}

void CRecordCommands::AskAsOf() {
  CAsOfDlg dialog(m_asOf, m_asOfEdit->Season(), &m_frame);
  if (Ui().RunModal(dialog) == QDialog::Accepted) ApplyAsOf(dialog.AsOf());
}

CKelvoraDoc* CRecordCommands::OpenClubSeason(const std::string& club) {
  CKelvoraDoc* doc =
      m_frame.OpenView(ViewKey{m_frame.Season(), ViewKind::kClubSeason, kScopeOfSeason});
  // OpenView gives nullptr when the season has no such view; no club is selected then and the
  // caller gets the nullptr.
  if (auto* view = doc ? qobject_cast<CClubSeasonView*>(doc->FirstView()) : nullptr) {
    view->SelectClub(club);
  }
  return doc;
}

// A view opens itself; a club opens its season; one match opens the dialog on it; of several, the
// one the user picks from a menu of the cell's results.
void CRecordCommands::OpenLinks(QWidget* view, const CellLinks& links) {
  // The first kind of link found wins: a cell with both a club and matches opens the club's season
  // and offers no match.
  if (links.view.IsView()) {
    m_frame.OpenView(links.view);
    return;
  }
  if (!links.club.empty()) {
    OpenClubSeason(links.club);
    return;
  }
  // Stays nullptr without matches, and the call then ends with nothing opened.
  const MatchLink* chosen = links.matches.size() == 1 ? &links.matches.front() : nullptr;
  if (links.matches.size() > 1) {
    QMenu menu(view);
    menu.setObjectName("matchChoice");
    for (const MatchLink& link : links.matches) menu.addAction(FromCp932(link.label));
    const QAction* picked = menu.exec(QCursor::pos());
    // The actions were added in the order of `matches`, so a position in the menu is an index
    // there: the third entry gives 2 and matches[2], even if two labels are equal. A dismissed
    // menu gives -1 and no match.
    const int index = picked ? menu.actions().indexOf(picked) : -1;
    chosen = index >= 0 ? &links.matches[index] : nullptr;
  }
  // The dialog is reached through a service that may be unset; choosing a match then does nothing.
  const auto& run = m_app.Services().runMatchResultOn;
  if (chosen && run) run(&m_frame, chosen->comp, chosen->roundNo, chosen->homeTeam);
}
