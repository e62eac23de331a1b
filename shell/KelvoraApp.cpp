// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KelvoraApp.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFileInfo>

#include "charts/ChartView.h"
#include "platform/UiSeam.h"
#include "season/DataFolder.h"
#include "settings/ChildRestore.h"
#include "settings/ProfileSettings.h"
#include "settings/StartFolders.h"
#include "shell/AboutDlg.h"
#include "shell/CommandIds.h"
#include "shell/DocTemplate.h"
#include "shell/FileCommands.h"
#include "shell/HistoryCommands.h"
#include "shell/MainFrame.h"
#include "shell/RecordCommands.h"
#include "shell/UpdateCommands.h"
#include "textdoc/TextViewFactory.h"
#include "views/ViewFactories.h"

// Brings the program from settings to a running main window and then serves as the registry that
// commands use to find a document template by resource id. InitInstance does the work in a fixed
// order: settings path, text template, main frame, command objects, restored windows, then the
// data templates. Templates are owned here and handed out as raw pointers, while the command
// objects belong to the frame.
CKelvoraApp::CKelvoraApp(ShellServices services, QString executableBaseName)
    : m_services(std::move(services)), m_executableBaseName(std::move(executableBaseName)) {
  if (m_executableBaseName.isEmpty()) {
    // Only the last suffix is dropped, so "app.v2.exe" gives "app.v2".
    m_executableBaseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  }
}

// Defined here because the header only forward-declares the template and frame classes, and
// unique_ptr needs the complete types to delete them.
CKelvoraApp::~CKelvoraApp() = default;

bool CKelvoraApp::InitInstance() {
  const StartFolders folders = FindStartFolders(CurrentPlaces());
  // The settings must have their path before the frame is created, since Create reads the window
  // placement, base folder and saved season from them.
  g_profileSettings.InitProfilePath(folders, m_executableBaseName.toStdString());
  SetUpdatedRecordsFolder(folders.updates);
  AddDocTemplate(std::make_unique<CDocTemplate>(Res::kText, CreateKelvoraView, "Kelvor"));

  m_mainFrame = std::make_unique<CMainFrame>(*this);
  if (!m_mainFrame->Create()) {
    // Dropping the frame makes MainFrame() return null after a failed start.
    m_mainFrame.reset();
    return false;
  }
  // The text template was added before there was a frame, so it gets its MDI area now; later ones
  // get theirs in AddDocTemplate.
  for (auto& docTemplate : m_templates) docTemplate->SetMdiArea(m_mainFrame->MdiArea());
  // The command objects come after Create because they attach to its actions and menus, and this
  // one comes before the restore, which opens windows through it.
  auto* files = new CFileCommands(*this, *m_mainFrame);  // a child of the main frame
  new CRecordCommands(*this, *m_mainFrame);              // so is this
  new CUpdateCommands(*this, *m_mainFrame);              // and this
  new CHistoryCommands(*this, *m_mainFrame);             // and this
  RestoreChildWindows(g_profileSettings, *m_mainFrame->MdiArea(), *files);
  // The command line is ignored: no document is opened or printed at start.
  m_mainFrame->show();
  emit mainFrameShown(m_mainFrame.get());

  AddDocTemplate(std::make_unique<CDocTemplate>(Res::kMatch, CreateMatchListView));
  AddDocTemplate(std::make_unique<CDocTemplate>(Res::kStandings, CreateSequenceListView));
  AddDocTemplate(std::make_unique<CDocTemplate>(Res::kToto, CreateTotoListView));
  AddDocTemplate(std::make_unique<CDocTemplate>(Res::kTotoShare, CreateTotoShareListView));
  AddDocTemplate(std::make_unique<CDocTemplate>(Res::kRecords, CreateRecordListView));
  AddDocTemplate(std::make_unique<CDocTemplate>(Res::kClubSeason, CreateClubSeasonView));
  AddDocTemplate(std::make_unique<CDocTemplate>(Res::kHistory, CreateHistoryView));
  AddDocTemplate(std::make_unique<CDocTemplate>(Res::kChart, CreateChartView));

  if (g_profileSettings.GetEasyHelpView() != 0) {
    m_services.runHelp(m_mainFrame.get(), HelpFilePath(), QString::fromUtf8("機能一覧"));
  }
  // The first idle time comes after start-up, not inside the browser's modal loop.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &CKelvoraApp::OnIdle);
  return true;
}

CDocTemplate* CKelvoraApp::Template(int resourceId) const {
  // The first match wins, so a second template with the same id would never be found.
  for (const auto& docTemplate : m_templates) {
    if (docTemplate->GetResourceId() == resourceId) return docTemplate.get();
  }
  return nullptr;
}

std::vector<CDocTemplate*> CKelvoraApp::Templates() const {
  // Callers get their own list of pointers, but the templates stay owned by the application.
  std::vector<CDocTemplate*> templates;
  for (const auto& docTemplate : m_templates) templates.push_back(docTemplate.get());
  return templates;
}

void CKelvoraApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate) {
  // The area is set before the move, which leaves the parameter empty.
  if (m_mainFrame) docTemplate->SetMdiArea(m_mainFrame->MdiArea());
  m_templates.push_back(std::move(docTemplate));
}

void CKelvoraApp::OnAppAbout() {
  CAboutDlg dialog(m_mainFrame.get());
  Ui().RunModal(dialog);
}

// Every time the event loop is about to wait, the status bar shows g_statusMessage.
void CKelvoraApp::OnIdle() {
  // This runs before every wait, yet costs little: the frame changes its label only when the
  // message differs.
  if (m_mainFrame) m_mainFrame->OnStatusBarUpdate();
}
