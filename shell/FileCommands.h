// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands of the main window: New, Open, Save, printer set-up, the
// recent-file list in the File menu and files dropped on the main window, with the
// generic open that they and the child-window restore share. It lives as a child of
// the main frame; the recent-file list is read when it is made and written when the
// main frame goes.
#pragma once

#include <QObject>
#include <QString>

#include "settings/ChildRestore.h"
#include "settings/RecentFiles.h"

class CDocTemplate;
class CKelvoraApp;
class CKelvoraDoc;
class CMainFrame;
class QAction;

class CFileCommands : public QObject, public CChildWindowOpener {
  Q_OBJECT

 public:
  CFileCommands(CKelvoraApp& app, CMainFrame& frame);
  ~CFileCommands() override;

  // The one of `frame`, or nullptr.
  static CFileCommands* Of(const CMainFrame& frame);

  // `fileName` (the file system's bytes) resolved against the current directory; a
  // window that already holds that file is activated, otherwise the text template opens
  // it, whatever its name. Null when the file cannot be opened (already reported).
  CKelvoraDoc* OpenFile(const std::string& fileName);
  CKelvoraDoc* OpenDocumentFile(const QString& path);

  QMdiSubWindow* OpenChildWindow(const std::string& name) override;
  void SetChildCaretPos(QMdiSubWindow* child, const QPoint& pos) override;

  const CRecentFileList& RecentFiles() const { return m_recent; }
  // Writes the recent-file list to the settings (in one rewrite, none when unchanged).
  void SaveRecentFiles() const;

  void OnFileNew();
  void OnFileOpen();
  void OnFileSave();
  void OnFilePrintSetup();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CDocTemplate* TextTemplate() const;
  void AddRecent(const std::string& fileName);
  void UpdateRecentMenu();
  void OpenRecent(const std::string& fileName);

  CKelvoraApp& m_app;
  CMainFrame& m_frame;
  CRecentFileList m_recent;
  QList<QAction*> m_recentActions;
};
