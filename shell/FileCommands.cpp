// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FileCommands.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>

#include "platform/FileIo.h"
#include "platform/FileNames.h"
#include "platform/Printing.h"
#include "platform/UiSeam.h"
#include "settings/ProfileSettings.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DocTemplate.h"
#include "shell/KelvoraApp.h"
#include "shell/KelvoraDoc.h"
#include "shell/MainFrame.h"
#include "textdoc/KelvoraView.h"
#include "textdoc/TextDocument.h"

namespace {

// Local files of a drop, or nothing when it carries anything else.
QStringList DroppedFiles(const QMimeData* mime) {
  QStringList files;
  if (!mime || !mime->hasUrls()) return files;
  for (const QUrl& url : mime->urls()) {
    // One remote URL empties the whole result: two local files and a web link give no files, and
    // the event filter then leaves the drop alone.
    if (!url.isLocalFile()) return {};
    files << url.toLocalFile();
  }
  return files;
}

}  // namespace

CFileCommands::CFileCommands(CKelvoraApp& app, CMainFrame& frame)
    : QObject(&frame), m_app(app), m_frame(frame) {
  setObjectName("fileCommands");
  const auto connectCommand = [&](int id, void (CFileCommands::*handler)()) {
    // Handlers are attached to actions that the frame already made, so CMainFrame::Create has to
    // run before this constructor; an id without an action is skipped.
    if (QAction* action = frame.Action(id)) connect(action, &QAction::triggered, this, handler);
  };
  connectCommand(Cmd::kFileNew, &CFileCommands::OnFileNew);
  connectCommand(Cmd::kFileOpen, &CFileCommands::OnFileOpen);
  connectCommand(Cmd::kFileSave, &CFileCommands::OnFileSave);
  connectCommand(Cmd::kFilePrintSetup, &CFileCommands::OnFilePrintSetup);

  // The sink is one function shared by all documents and it captures this object, so a document
  // that gets a file name updates the list without knowing who keeps it.
  CKelvoraDoc::SetRecentFileSink([this](const std::string& fileName) { AddRecent(fileName); });
  m_recent.Load([](const std::string& key) {
    return g_profileSettings.GetProfileString(CRecentFileList::kSection, key);
  });
  UpdateRecentMenu();

  frame.setAcceptDrops(true);
  frame.installEventFilter(this);
}

CFileCommands::~CFileCommands() {
  // The sink outlives this object; left in place, the next document to be named would call into a
  // destroyed one.
  CKelvoraDoc::SetRecentFileSink({});
  SaveRecentFiles();
}

void CFileCommands::SaveRecentFiles() const {
  CProfileSettings::WriteBatch batch(g_profileSettings);
  m_recent.Save([](const std::string& key, const std::string& value) {
    g_profileSettings.WriteProfileString(CRecentFileList::kSection, key, value);
  });
}

CFileCommands* CFileCommands::Of(const CMainFrame& frame) {
  // The lookup goes by type among direct children, so it depends on the constructor passing the
  // frame as the QObject parent.
  return frame.findChild<CFileCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

CDocTemplate* CFileCommands::TextTemplate() const { return m_app.Template(Res::kText); }

CKelvoraDoc* CFileCommands::OpenFile(const std::string& fileName) {
  CDocTemplate* docTemplate = TextTemplate();
  if (!docTemplate || fileName.empty()) return nullptr;
  // The name is made absolute first because documents store absolute names; a relative one would
  // never match an open document below.
  const std::string fullName = AbsoluteFileName(fileName);
  for (CDocTemplate* candidate : m_app.Templates()) {
    for (CKelvoraDoc* doc : candidate->GetDocuments()) {
      // A document without frames has lost its last window and is only waiting for its deferred
      // deletion, so there is nothing to activate and the search goes on.
      if (doc->GetFileName() != fullName || doc->Frames().isEmpty()) continue;
      m_frame.MdiArea()->setActiveSubWindow(doc->Frames().front());
      // No document is renamed on this path, so the sink stays silent and the entry has to be
      // added here.
      AddRecent(fullName);
      return doc;
    }
  }
  return docTemplate->OpenFile(fullName, true);
}

CKelvoraDoc* CFileCommands::OpenDocumentFile(const QString& path) {
  return OpenFile(FileSystemName(path));
}

QMdiSubWindow* CFileCommands::OpenChildWindow(const std::string& name) {
  // The result is whichever child is active after the open, not a frame taken from the document,
  // so this relies on the open leaving its window active.
  return OpenFile(name) ? m_frame.ActiveChild() : nullptr;
}

void CFileCommands::SetChildCaretPos(QMdiSubWindow* child, const QPoint& pos) {
  auto* frame = qobject_cast<CChildFrame*>(child);
  // Either cast yields null for another kind of window or view, and the position is then dropped
  // silently.
  if (auto* view = frame ? qobject_cast<CKelvoraView*>(frame->GetView()) : nullptr) {
    view->SetCaretPos(pos);
  }
}

void CFileCommands::OnFileNew() {
  if (CDocTemplate* docTemplate = TextTemplate()) docTemplate->OpenDocumentFile(QString(), true);
}

void CFileCommands::OnFileOpen() {
  const QString path =
      Ui().AskOpenFileName(&m_frame, QString::fromUtf8("ファイルを開く"), QDir::currentPath());
  if (!path.isEmpty()) OpenDocumentFile(path);
}

void CFileCommands::OnFileSave() {
  if (CChildFrame* child = m_frame.ActiveChild()) DoFileSave(*child->GetDocument());
}

void CFileCommands::OnFilePrintSetup() { PrinterSetup(&m_frame); }

void CFileCommands::AddRecent(const std::string& fileName) {
  m_recent.Add(fileName);
  UpdateRecentMenu();
}

// The entries "&1 path" ... take the place of the greyed "最新のﾌｧｲﾙ" while the list
// has any.
void CFileCommands::UpdateRecentMenu() {
  QAction* placeholder = m_frame.Action(Cmd::kFileMru);
  QMenu* menu = m_frame.FileMenu();
  if (!placeholder || !menu) return;
  qDeleteAll(m_recentActions);
  m_recentActions.clear();
  const auto& entries = m_recent.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string fileName = entries[i];
    const QString shown = QDir::toNativeSeparators(ShownFileName(fileName));
    // The first entry reads "&1 path", which makes the digit its menu key. The number is filled in
    // before the path, so a "%1" inside a path is not taken for a placeholder.
    auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(shown), menu);
    action->setObjectName(QString("recentFile%1").arg(i + 1));
    action->setStatusTip(placeholder->statusTip());
    connect(action, &QAction::triggered, this, [this, fileName] { OpenRecent(fileName); });
    // Each entry goes directly before the same placeholder, so entries 1, 2, 3 end up in list
    // order.
    menu->insertAction(placeholder, action);
    m_recentActions << action;
  }
  // The placeholder is hidden, not removed, because the next rebuild needs it as the insertion
  // point.
  placeholder->setVisible(entries.empty());
}

// An entry whose file no longer opens leaves the list.
void CFileCommands::OpenRecent(const std::string& fileName) {
  if (OpenFile(fileName)) return;
  m_recent.Remove(fileName);
  UpdateRecentMenu();
}

bool CFileCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_frame &&
      (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
    // QDragEnterEvent derives from QDropEvent, so one cast serves both event types.
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = DroppedFiles(drop->mimeData());
    if (files.isEmpty()) return false;
    // The drag-enter has to be accepted too, or Qt would not deliver the drop that follows; files
    // are opened on the drop alone.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
      for (const QString& file : files) OpenDocumentFile(file);
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}
