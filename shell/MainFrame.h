// SPDX-License-Identifier: GPL-3.0-or-later
// The MDI main window: menus, the toolbar with its help button, the one-pane status
// bar, the command handlers, and the owner of the file-error reporter and the
// season store (g_pMessageWnd, g_pSeasonData) while it lives.
//
// For the other helpers: Action(id) gives the QAction of every command id of
// shell/CommandIds.h (text commands such as 57600, 57601, 57603, 57606 are left
// unconnected for the text document support to connect); the edit and print
// commands call the active view's slot undo()/cut()/copy()/paste()/selectAll(),
// OnFilePrint()/OnFilePrintDirect()/OnFilePrintPreview() or OnFileExportCsv() when it
// has one. A view with OnFileExportCsv() (every list view; a chart window may add one)
// also gets the table file commands in the File menu: CSV export, print, preview and
// printer set-up. Each of these actions carries the slot's name in its property
// "viewSlot". FileMenu() and the placeholder action 57616 are where the recent-file
// list goes.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>

#include "season/SeasonKey.h"
#include "season/ViewKinds.h"
#include "shell/SeasonMenus.h"

class CChildFrame;
class CKelvoraApp;
class CKelvoraDoc;
class CSeasonChoice;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

// The text of the status bar's message pane, refreshed at every idle time.
extern QString g_statusMessage;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(CKelvoraApp& app);
  ~CMainFrame() override;

  // The creation sequence: bars, placement, then reporter and store. False on failure.
  bool Create();

  QMdiArea* MdiArea() const { return m_mdiArea; }
  QAction* Action(int commandId) const { return m_actions.value(commandId); }
  QMenu* FileMenu() const { return m_fileMenu; }
  QMenu* RecordMenu() const { return m_recordMenu; }
  QToolBar* ToolBar() const { return m_toolBar; }
  CChildFrame* ActiveChild() const;
  // The season the data commands open, chosen in "年度(&Y)" or on the toolbar.
  const SeasonKey& Season() const { return m_season; }
  // Makes `season` the chosen season (one the program does not hold: 2001): the data
  // commands, their texts and g_pSeasonData follow it, its store read when first
  // chosen. A season chosen by the user is kept in the settings (by its label) with the
  // placement, at each close request.
  void SetSeason(const SeasonKey& season);
  // The message pane's text.
  QString StatusText() const;
  // Opens the data window of `key` (nullptr when its season has no such view).
  CKelvoraDoc* OpenView(const ViewKey& key);

  // Copies g_statusMessage ("ﾚﾃﾞｨ" once it is empty) into the message pane.
  void OnStatusBarUpdate();

 signals:
  // The chosen season was set (g_pSeasonData is its store).
  void seasonChanged(const SeasonKey& season);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateBars();
  QAction* AddCommand(int id, const QString& text = {});
  void ShowSeasonMenus();
  void ConnectCommands();
  void ShowSeasonTexts();
  void RunHelp(const char* keyword);
  QWidget* CommandTarget(const char* slot) const;
  void DispatchToActiveView(const char* slot);
  void OnFileClose();
  void OnWindowNew();
  void TileOneAboveTheOther();
  void ArrangeIcons();
  void OnChildActivated();
  void UpdateTableFileItems();
  void UpdateCaption();
  bool CloseAllDocuments();

  CKelvoraApp& m_app;
  QMdiArea* m_mdiArea;
  QMap<int, QAction*> m_actions;
  QMenu* m_fileMenu = nullptr;
  QMenu* m_windowMenu = nullptr;
  QList<QAction*> m_tableFileItems;  // separators included
  QToolBar* m_toolBar = nullptr;
  QLabel* m_messagePane = nullptr;
  CSeasonChoice* m_seasonChoice = nullptr;
  SeasonKey m_season;
  bool m_seasonChosen = false;  // since start
  QMenu* m_dataMenu = nullptr;
  QMenu* m_recordMenu = nullptr;
  QMenu* m_chartMenu = nullptr;
  SeasonMenuItems m_seasonItems;  // the chosen season's items in the menus
  // What they were made for: 2001's commands or not, and each one's view kind and scope.
  // A season of the same shape takes them over with its own texts.
  std::pair<bool, std::vector<std::pair<ViewKind, int>>> m_seasonItemsShape;
  // Of a season with competitions of its own: each item and the view it opens.
  std::vector<std::pair<QAction*, ViewKey>> m_ownSeasonItems;
  // Commands whose texts name the season: the action and its 2001 text, prompt and tip.
  struct SeasonNamedTexts {
    QAction* action;
    std::string text, prompt, tooltip;
  };
  std::vector<SeasonNamedTexts> m_seasonNamed;
  QString m_helpPath;
};
