// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/UpdateCommands.h"

#include <QAction>
#include <QDir>
#include <QProgressDialog>

#include "platform/Platform.h"
#include "platform/UiSeam.h"
#include "season/DataFolder.h"
#include "season/SeasonLibrary.h"
#include "settings/ProfileSettings.h"
#include "settings/StartFolders.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DocTemplate.h"
#include "shell/KelvoraApp.h"
#include "shell/KelvoraDoc.h"
#include "shell/MainFrame.h"
#include "update/PlayedSeason.h"
#include "update/SeasonUpdate.h"
#include "update/UpdateAddress.h"

namespace {

// Runs the two commands that renew a season's record files, one by fetching and one by importing
// files the user picks. A fetch runs through signals: OnUpdateRecords starts the updater and
// OnFetchEnded collects its outcome, while an import finishes within its own call. Both paths
// adjust the saved stamps first and then meet in Conclude, which reloads the season, refreshes the
// windows and reports.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The record's stamp of each file fetched last time: [Update] Stamp.<file>=.
std::string StampKey(const std::string& file) { return "Stamp." + file; }

}  // namespace

CUpdateCommands::CUpdateCommands(CKelvoraApp& app, CMainFrame& frame)
    : QObject(&frame), m_app(app), m_frame(frame) {
  setObjectName("updateCommands");
  connect(frame.Action(Cmd::kFileUpdateRecords), &QAction::triggered, this,
          &CUpdateCommands::OnUpdateRecords);
  connect(frame.Action(Cmd::kFileImportRecords), &QAction::triggered, this,
          &CUpdateCommands::OnImportRecords);
}

// Finds the object because the constructor makes it a direct child of the frame; the search does
// not go deeper.
CUpdateCommands* CUpdateCommands::Of(const CMainFrame& frame) {
  return frame.findChild<CUpdateCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

// The start folders are searched only when UpdatedRecordsFolder gives an empty path.
UpdatePlaces CUpdateCommands::Places() const {
  std::string updates = UpdatedRecordsFolder();
  if (updates.empty()) updates = FindStartFolders(CurrentPlaces()).updates;
  return {g_profileSettings.GetBaseDir(), updates};
}

void CUpdateCommands::OnUpdateRecords() {
  // One fetch at a time: m_updater stays set until OnFetchEnded clears it, so a second trigger
  // meanwhile does nothing.
  if (m_updater) return;
  const std::optional<SeasonKey> season = SeasonBeingPlayed(CurrentSeasons(), Platform().Today());
  // Ends with a message only; updateEnded is not emitted, as no update began.
  if (!season) {
    Ui().ShowMessage(&m_frame, U("記録を更新できる年度がありません"));
    return;
  }
  // The stamps saved after the last successful fetch; a file without one is passed on with an
  // empty stamp.
  RecordStamps known;
  for (const std::string& file : RecordFilesOf(*season)) {
    known[file] = g_profileSettings.GetProfileString(kUpdateSection, StampKey(file), "");
  }
  const QString url = QString::fromStdString(
      g_profileSettings.GetProfileString(kUpdateSection, kUpdateUrlKey, kDefaultRecordUrl));
  m_updater = new CRecordUpdater(Places(), this);
  m_progress = new QProgressDialog(
      U("%1 の記録を更新しています...").arg(QString::fromStdString(season->Label())),
      U("キャンセル"), 0, 100, &m_frame);
  m_progress->setWindowTitle(AppTitle());
  m_progress->setWindowModality(Qt::WindowModal);
  m_progress->setMinimumDuration(0);
  // Cancelling only asks the updater to stop. The box and the updater are released when finished
  // arrives.
  connect(m_progress, &QProgressDialog::canceled, m_updater, &CRecordUpdater::Cancel);
  connect(m_updater, &CRecordUpdater::progress, m_progress, &QProgressDialog::setValue);
  connect(m_updater, &CRecordUpdater::finished, this, &CUpdateCommands::OnFetchEnded);
  // Started after the connections are made, so that no early progress or finished signal is lost.
  m_updater->Start(*season, url, known);
}

void CUpdateCommands::OnFetchEnded() {
  // Copied, because Conclude still needs the outcome after the updater has been given up.
  const UpdateOutcome outcome = m_updater->Outcome();
  // This slot runs inside the updater's own finished signal, so the object must not be deleted
  // before control returns to the event loop.
  m_updater->deleteLater();
  m_updater.clear();
  if (m_progress) {
    m_progress->disconnect(this);
    m_progress->deleteLater();
    m_progress.clear();
  }
  // A failed or cancelled fetch that is not ok leaves the earlier stamps as they were.
  if (outcome.ok) {
    CProfileSettings::WriteBatch batch(g_profileSettings);
    for (const auto& [file, stamp] : outcome.stamps) {
      g_profileSettings.WriteProfileString(kUpdateSection, StampKey(file), stamp);
    }
  }
  Conclude(outcome);
}

void CUpdateCommands::OnImportRecords() {
  const QStringList paths = Ui().AskOpenFileNames(&m_frame, U("記録ファイルの取り込み"),
                                                  QDir::homePath(), U("記録のファイル (*.csv)"));
  // No files chosen: nothing is written, no box is shown and updateEnded is not emitted.
  if (paths.isEmpty()) return;
  const UpdateOutcome outcome = ImportRecordFiles(Places(), CurrentSeasons(), paths);
  if (outcome.written) {
    // The files taken in may be older than those fetched last: the next update fetches
    // every file again.
    CProfileSettings::WriteBatch batch(g_profileSettings);
    for (const std::string& file : RecordFilesOf(outcome.key)) {
      g_profileSettings.WriteProfileString(kUpdateSection, StampKey(file), "");
    }
  }
  Conclude(outcome);
}

// The season's windows are computed again from the files just written.
void CUpdateCommands::Conclude(const UpdateOutcome& outcome) {
  // The test for the library comes before its use, as the pointer may be null. Without a
  // successful reload the windows keep their present contents.
  if (outcome.written && g_pSeasonLibrary && g_pSeasonLibrary->Reload(outcome.key)) {
    for (CDocTemplate* docTemplate : m_app.Templates()) {
      for (CKelvoraDoc* doc : docTemplate->GetDocuments()) {
        // The loops do not filter by season: each frame of each open document gets the call.
        for (CChildFrame* frame : doc->Frames()) frame->CallViewSlotWhenSeen("Recompute");
      }
    }
  }
  Ui().ShowMessage(&m_frame, outcome.message,
                   outcome.ok ? QMessageBox::Information : QMessageBox::Warning);
  // Comes after the message call has returned, and for a failed outcome too.
  emit updateEnded(outcome.ok);
}
