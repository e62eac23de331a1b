// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include "platform/UiFonts.h"
#include "platform/UiSeam.h"
#include "season/SeasonCatalog.h"
#include "season/SeasonData.h"
#include "season/SeasonLibrary.h"
#include "season/Seasons.h"
#include "settings/ProfileSettings.h"
#include "settings/WindowPos.h"
#include "shell/AppIcons.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/DocTemplate.h"
#include "shell/FileCommands.h"
#include "shell/KelvoraApp.h"
#include "shell/KelvoraDoc.h"
#include "shell/MdiCascade.h"
#include "shell/SeasonChoice.h"
#include "shell/SeasonMenus.h"
#include "shell/SharedObjects.h"
#include "shell/WindowMenu.h"
#include "textdoc/KelvoraView.h"

QString g_statusMessage;

namespace {
QString U(const char* text) { return QString::fromUtf8(text); }

// Every view kind's 2001 command with its scope, by the table of view kinds.
const SeasonDescription& Season2001() {
  static const SeasonCatalog builtIn;
  return builtIn.FindOrDefault(kDefaultSeasonKey);
}

template <typename Visit>
void ForEach2001View(Visit visit) {
  const SeasonDescription& season = Season2001();
  for (const ViewKindRow& row : kViewKinds) {
    for (int scope : ScopesOf(season, row.scopes)) {
      visit(row, ViewKey{kDefaultSeasonKey, row.kind, scope}, Command2001(row.kind, scope));
    }
  }
}
// The items of TOTO館 and the prediction list: toto was played on 2001 only.
constexpr int kTotoCommands[] = {Cmd::kTotoResults, Cmd::kTotoPayouts, Cmd::kTotoProbability,
                                 Cmd::kTotoPredictionList};

// A command text of 2001 with the year of `season` in its place.
QString SeasonQText(const std::string& text2001, const SeasonKey& season) {
  return QString::fromStdString(SeasonText(text2001, season));
}
}  // namespace

CMainFrame::CMainFrame(CKelvoraApp& app)
    : m_app(app), m_mdiArea(new QMdiArea(this)), m_season(kDefaultSeasonKey) {
  setObjectName("mainFrame");
  setWindowIcon(ResourceIcon(Res::kMainFrame));
  m_mdiArea->setObjectName("mdiArea");
  setCentralWidget(m_mdiArea);
  connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnChildActivated);
  m_mdiArea->viewport()->installEventFilter(this);
  // The platform's default window size: three quarters of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    resize(screen->availableGeometry().size() * 3 / 4);
  }
  UpdateCaption();
}

// A child window that goes away may not activate another one: recheck the menus.
// A greyed menu item still shows its prompt (why it is greyed) under the mouse.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_mdiArea->viewport() && event->type() == QEvent::ChildRemoved) {
    QMetaObject::invokeMethod(this, &CMainFrame::OnChildActivated, Qt::QueuedConnection);
  }
  auto* menu = qobject_cast<QMenu*>(watched);
  if (menu && event->type() == QEvent::MouseMove) {
    const QAction* item = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (item && !item->isEnabled() && !item->statusTip().isEmpty()) {
      QStatusTipEvent tip(item->statusTip());
      QCoreApplication::sendEvent(this, &tip);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

CMainFrame::~CMainFrame() {
  // The child windows go with the widget base, after the members: their going (their
  // hiding changes their window state) must no longer reach the menus or the caption.
  disconnect(m_mdiArea, nullptr, this, nullptr);
  for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
    disconnect(window, nullptr, this, nullptr);
    if (auto* child = qobject_cast<CChildFrame*>(window); child && child->GetDocument()) {
      disconnect(child->GetDocument(), nullptr, this, nullptr);
    }
  }
  m_mdiArea->viewport()->removeEventFilter(this);
  ReleaseSharedObjects();
}

bool CMainFrame::Create() {
  CreateActions();
  CreateMenus();
  CreateBars();
  ConnectCommands();
  OnChildActivated();
  LoadWindowPos(g_profileSettings, *this);
  Action(Cmd::kViewToolBar)->setChecked(!m_toolBar->isHidden());
  Action(Cmd::kViewStatusBar)->setChecked(!statusBar()->isHidden());
  g_pMessageWnd = CreateMessageWnd();
  CreateSeasonLibrary(nullptr, g_pMessageWnd, g_profileSettings.GetBaseDir());
  m_seasonChoice->Fill(CurrentSeasons());
  // The saved season alone is read now; SetSeason takes an unknown one for 2001.
  const std::string saved = g_profileSettings.GetProfileString("Settings", "Season", "");
  SetSeason(ParseSeasonLabel(saved).value_or(kDefaultSeasonKey));
  return true;
}

void CMainFrame::SetSeason(const SeasonKey& season) {
  m_season = CurrentSeasons().Find(season) ? season : kDefaultSeasonKey;
  // The program's first season comes from its own store service, when first chosen.
  if (m_season == kDefaultSeasonKey && !IsSeasonStoreLoaded(m_season)) {
    AdoptSeasonStore(m_app.Services().createStore(g_pMessageWnd, g_profileSettings.GetBaseDir()));
  }
  if (CSeasonData* store = SeasonStore(m_season)) g_pSeasonData = store;
  m_seasonChoice->Show(m_season);
  ShowSeasonTexts();
  ShowSeasonMenus();
  emit seasonChanged(m_season);
}

// Every command text that names 2001 names the chosen season instead; the toto
// commands are greyed in a season without toto.
void CMainFrame::ShowSeasonTexts() {
  for (const SeasonNamedTexts& named : m_seasonNamed) {
    named.action->setText(SeasonQText(named.text, m_season));
    named.action->setStatusTip(SeasonQText(named.prompt, m_season));
    named.action->setToolTip(SeasonQText(named.tooltip, m_season));
  }
  const bool toto = CurrentSeasons().FindOrDefault(m_season).toto;
  for (int id : kTotoCommands) {
    QAction* action = Action(id);
    action->setEnabled(toto);
    if (!toto) {
      action->setStatusTip(U("この年度の toto のデータはありません。"));
      action->setToolTip(action->statusTip());
    }
  }
}

QAction* CMainFrame::AddCommand(int id, const QString& text) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString("command%1").arg(id));
  if (const CommandText* entry = FindCommandText(id)) {
    action->setStatusTip(U(entry->prompt));
    action->setToolTip(U(entry->tooltip));
  }
  action->setShortcuts(CommandKeys(id));
  // Texts that name the season follow the chosen one (see ShowSeasonTexts).
  if ((text + action->statusTip() + action->toolTip()).contains("2001")) {
    m_seasonNamed.push_back({action, text.toStdString(), action->statusTip().toStdString(),
                             action->toolTip().toStdString()});
  }
  addAction(action);  // keys work whether or not the item is in a menu
  m_actions.insert(id, action);
  return action;
}

void CMainFrame::CreateActions() {
  const std::pair<int, const char*> items[] = {
      {Cmd::kFileClose, "閉じる(&C)"},
      {Cmd::kFileMru, "最新のﾌｧｲﾙ"},
      {Cmd::kFileUpdateRecords, "記録の更新(&U)..."},
      {Cmd::kFileImportRecords, "記録ファイルの取り込み(&I)..."},
      {Cmd::kAppExit, "Kelvoraの終了(&X)"},
      {Cmd::kViewToolBar, "ﾂｰﾙ ﾊﾞｰ(&T)"},
      {Cmd::kViewStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"},
      {Cmd::kJ1Rules, "2001J1 リーグ"},
      {Cmd::kJ2Rules, "2001J2 リーグ"},
      {Cmd::kTotoLaw, "スポーツ振興くじ"},
      {Cmd::kMatchResult, "対戦結果(&M)"},
      {Cmd::kTotoProbability, "TOTOの確率"},
      {Cmd::kAsOfDate, "基準日(&D)..."},
      {Cmd::kWindowNew, "新しいｳｨﾝﾄﾞｳを開く(&N)"},
      {Cmd::kWindowCascade, "重ねて表示(&C)"},
      {Cmd::kWindowTileHorz, "並べて表示(&T)"},
      {Cmd::kWindowArrange, "ｱｲｺﾝの整列(&A)"},
      {Cmd::kHelpContents, "目次(&C)"},
      {Cmd::kAppAbout, "ﾊﾞｰｼﾞｮﾝ情報(Quorvel)(&A)..."},
      // Commands without a menu item: keys only, or none at all.
      {Cmd::kTotoPredictionList, ""},
      {Cmd::kFileNew, ""},
      {Cmd::kFileOpen, ""},
      {Cmd::kFileSave, ""},
      {Cmd::kFilePrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)..."},
      {Cmd::kFilePrint, "印刷(&P)..."},
      {Cmd::kFilePrintDirect, ""},
      {Cmd::kFilePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"},
      {Cmd::kFileExportCsv, "CSV に書き出し(&E)..."},
      {Cmd::kEditSelectAll, ""},
      {Cmd::kEditUndo, ""},
      {Cmd::kEditCut, ""},
      {Cmd::kEditCopy, ""},
      {Cmd::kEditPaste, ""},
      {Cmd::kNextPane, ""},
      {Cmd::kPrevPane, ""},
  };
  for (const auto& [id, text] : items) AddCommand(id, U(text));
  // A data command's text is its 2001 title; TOTO館's name the list alone.
  ForEach2001View([this](const ViewKindRow& row, const ViewKey& key, int id) {
    const std::string text =
        row.menu == ViewMenu::kToto ? std::string(row.part) : ViewKeyTitle(Season2001(), key);
    AddCommand(id, QString::fromStdString(text));
  });
  Action(Cmd::kFileMru)->setEnabled(false);
  Action(Cmd::kViewToolBar)->setCheckable(true);
  Action(Cmd::kViewStatusBar)->setCheckable(true);
  Action(Cmd::kHelpContents)->setIcon(HelpButtonIcon());
}

void CMainFrame::CreateMenus() {
  struct Popup {
    const char* title;
    std::vector<int> ids;
    QMenu** menu;  // the frame's pointer to it, if any
  };
  // データ館, 記録館 and グラフ館 get the chosen season's items (see ShowSeasonMenus).
  const Popup popups[] = {
      {"ﾌｧｲﾙ(&F)",
       {Cmd::kFileClose, 0, Cmd::kFileUpdateRecords, Cmd::kFileImportRecords, 0, Cmd::kFileMru, 0,
        Cmd::kAppExit},
       &m_fileMenu},
      {"表示(&V)", {Cmd::kViewToolBar, Cmd::kViewStatusBar, 0, Cmd::kAsOfDate}, nullptr},
      {"データ館(&D)", {}, &m_dataMenu},
      {"ルール館(&R)", {Cmd::kJ1Rules, Cmd::kJ2Rules, Cmd::kTotoLaw}, nullptr},
      {"対戦結果(&M)", {Cmd::kMatchResult}, nullptr},
      {"TOTO館(&T)", {Cmd::kTotoResults, Cmd::kTotoPayouts, Cmd::kTotoProbability}, nullptr},
      {"記録館(&K)", {}, &m_recordMenu},
      {"グラフ館(&G)", {}, &m_chartMenu},
      {"ｳｨﾝﾄﾞｳ(&W)",
       {Cmd::kWindowNew, Cmd::kWindowCascade, Cmd::kWindowTileHorz, Cmd::kWindowArrange},
       &m_windowMenu},
      {"ﾍﾙﾌﾟ(&H)", {Cmd::kHelpContents, 0, Cmd::kAppAbout}, nullptr},
  };
  for (const Popup& popup : popups) {
    QMenu* menu = menuBar()->addMenu(U(popup.title));
    menu->installEventFilter(this);
    for (int id : popup.ids) {
      if (id == 0) {
        menu->addSeparator();
      } else {
        menu->addAction(Action(id));
      }
    }
    if (popup.menu) *popup.menu = menu;
  }
  // The season choice comes after every other popup of the data, before the windows.
  m_seasonChoice = new CSeasonChoice(this);
  menuBar()->insertMenu(m_windowMenu->menuAction(), m_seasonChoice->Menu());
  connect(m_seasonChoice, &CSeasonChoice::seasonChosen, this, [this](const SeasonKey& season) {
    SetSeason(season);
    m_seasonChosen = true;
  });
  // One Japanese face for every item: in the default one the digits before kana or
  // kanji came from a fallback font, unlike those before Latin letters.
  menuBar()->setFont(DialogFont());
  for (QAction* popup : menuBar()->actions()) {
    if (popup->menu()) popup->menu()->setFont(DialogFont());
  }
  // The window captions too; and a caption names its as-of day, so it is laid out again
  // at every change, which costs twice as much when each kanji is looked up in a fallback.
  // Nor need a caption be shaped: the face has neither ligatures nor kerning, and a
  // caption comes out the same unshaped, its eliding at a third of the cost.
  QFont captionFont = DialogFont();
  captionFont.setStyleStrategy(QFont::PreferNoShaping);
  QApplication::setFont(captionFont, "QMdiSubWindowTitleBar");
  m_fileMenu->setObjectName("fileMenu");
  for (int id :
       {0, Cmd::kFileExportCsv, 0, Cmd::kFilePrint, Cmd::kFilePrintPreview, Cmd::kFilePrintSetup}) {
    QAction* item = id ? Action(id) : new QAction(this);
    item->setSeparator(id == 0);
    m_tableFileItems << item;
  }
  m_windowMenu->setObjectName("windowMenu");
  connect(m_windowMenu, &QMenu::aboutToShow, this,
          [this] { FillWindowMenu(*m_windowMenu, *m_mdiArea); });
}

// The chosen season's items of the table of view kinds: 2001's own for a season of
// 2001's form, items of its own for the others' competitions; the items of the whole
// season are 2001's, with its label.
void CMainFrame::ShowSeasonMenus() {
  const SeasonDescription& season = CurrentSeasons().FindOrDefault(m_season);
  const bool layout2001 = HasLayoutOf2001(season);
  decltype(m_seasonItemsShape) shape{layout2001, {}};
  for (const ViewKey& key : SeasonMenuKeys(season)) shape.second.emplace_back(key.kind, key.scope);
  if (shape == m_seasonItemsShape) {
    for (auto& [item, key] : m_ownSeasonItems) {
      key.season = m_season;
      ShowSeasonItemTexts(season, key, item);
    }
    return;
  }
  m_seasonItemsShape = std::move(shape);
  const SeasonMenuTargets targets{m_dataMenu, m_recordMenu, m_chartMenu};
  RemoveSeasonItems(m_seasonItems, targets);
  for (const auto& own : m_ownSeasonItems) delete own.first;
  m_ownSeasonItems.clear();
  ForEach2001View([&](const ViewKindRow& row, const ViewKey&, int id) {
    if (row.scopes != kSeasonScope) Action(id)->setVisible(layout2001);
  });
  m_seasonItems = AddSeasonItems(season, targets, [&](const ViewKey& key) {
    const ViewKindRow& row = *FindViewKind(key.kind);
    if (layout2001 || row.scopes == kSeasonScope) return Action(Command2001(key.kind, key.scope));
    QAction* item = MakeSeasonItem(season, key, this);
    const std::size_t index = m_ownSeasonItems.size();
    connect(item, &QAction::triggered, this,
            [this, index] { OpenView(m_ownSeasonItems[index].second); });
    m_ownSeasonItems.emplace_back(item, key);
    return item;
  });
  for (QObject* made : std::as_const(m_seasonItems.made)) {
    if (made->isWidgetType()) made->installEventFilter(this);
  }
}

void CMainFrame::CreateBars() {
  m_toolBar = new QToolBar(this);
  m_toolBar->setObjectName("toolBar");
  m_toolBar->setIconSize(QSize(16, 15));
  m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_toolBar->addAction(Action(Cmd::kHelpContents));
  m_toolBar->addWidget(m_seasonChoice->Box());
  addToolBar(Qt::TopToolBarArea, m_toolBar);

  m_messagePane = new QLabel(this);
  m_messagePane->setObjectName("messagePane");
  statusBar()->setObjectName("statusBar");
  statusBar()->addWidget(m_messagePane, 1);

  QAction* toolBarToggle = Action(Cmd::kViewToolBar);
  toolBarToggle->setChecked(true);
  connect(toolBarToggle, &QAction::toggled, m_toolBar, &QToolBar::setVisible);
  connect(m_toolBar, &QToolBar::visibilityChanged, toolBarToggle, &QAction::setChecked);
  QAction* statusToggle = Action(Cmd::kViewStatusBar);
  statusToggle->setChecked(true);
  connect(statusToggle, &QAction::toggled, statusBar(), &QStatusBar::setVisible);
}

void CMainFrame::ConnectCommands() {
  // A data command opens its view of the chosen season.
  ForEach2001View([this](const ViewKindRow&, const ViewKey& key, int id) {
    connect(Action(id), &QAction::triggered, this, [this, kind = key.kind, scope = key.scope] {
      OpenView(ViewKey{m_season, kind, scope});
    });
  });
  connect(Action(Cmd::kTotoPredictionList), &QAction::triggered, this, [this] {
    OpenView(ViewKey{kDefaultSeasonKey, ViewKind::kToto, kScopeOfSeason, true});
  });
  const std::pair<int, const char*> helpTopics[] = {
      {Cmd::kJ1Rules, "2001J1ルール"},     {Cmd::kJ2Rules, "2001J2ルール"},
      {Cmd::kTotoLaw, "スポーツ振興くじ"}, {Cmd::kTotoProbability, "Totoの確率"},
      {Cmd::kHelpContents, "目次"},
  };
  for (const auto& [id, keyword] : helpTopics) {
    // The rule topics are those of the chosen season ("1999J1ルール").
    connect(Action(id), &QAction::triggered, this,
            [=, this] { RunHelp(SeasonText(keyword, m_season).c_str()); });
  }
  const std::pair<int, const char*> viewSlots[] = {
      {Cmd::kEditUndo, "undo"},
      {Cmd::kEditCut, "cut"},
      {Cmd::kEditCopy, "copy"},
      {Cmd::kEditPaste, "paste"},
      {Cmd::kEditSelectAll, "selectAll"},
      {Cmd::kFileExportCsv, "OnFileExportCsv"},
      {Cmd::kFilePrint, "OnFilePrint"},
      {Cmd::kFilePrintDirect, "OnFilePrintDirect"},
      {Cmd::kFilePrintPreview, "OnFilePrintPreview"},
  };
  for (const auto& [id, slot] : viewSlots) {
    connect(Action(id), &QAction::triggered, this, [=, this] { DispatchToActiveView(slot); });
    Action(id)->setProperty("viewSlot", slot);  // a view's own menus find the prompt by it
  }
  connect(Action(Cmd::kMatchResult), &QAction::triggered, this,
          [this] { m_app.Services().runMatchResults(this); });
  connect(Action(Cmd::kAppAbout), &QAction::triggered, &m_app, &CKelvoraApp::OnAppAbout);
  connect(Action(Cmd::kAppExit), &QAction::triggered, this, &QWidget::close);
  connect(Action(Cmd::kFileClose), &QAction::triggered, this, &CMainFrame::OnFileClose);
  connect(Action(Cmd::kWindowNew), &QAction::triggered, this, &CMainFrame::OnWindowNew);
  connect(Action(Cmd::kWindowCascade), &QAction::triggered, this,
          [this] { CascadeWindows(*m_mdiArea); });
  connect(Action(Cmd::kWindowTileHorz), &QAction::triggered, this,
          &CMainFrame::TileOneAboveTheOther);
  connect(Action(Cmd::kWindowArrange), &QAction::triggered, this, &CMainFrame::ArrangeIcons);
  connect(Action(Cmd::kNextPane), &QAction::triggered, m_mdiArea, &QMdiArea::activateNextSubWindow);
  connect(Action(Cmd::kPrevPane), &QAction::triggered, m_mdiArea,
          &QMdiArea::activatePreviousSubWindow);
}

CChildFrame* CMainFrame::ActiveChild() const {
  return qobject_cast<CChildFrame*>(m_mdiArea->activeSubWindow());
}

QString CMainFrame::StatusText() const { return m_messagePane ? m_messagePane->text() : QString(); }

void CMainFrame::OnStatusBarUpdate() {
  if (g_statusMessage.isEmpty()) g_statusMessage = U("ﾚﾃﾞｨ");
  if (m_messagePane && m_messagePane->text() != g_statusMessage) {
    m_messagePane->setText(g_statusMessage);
  }
}

CKelvoraDoc* CMainFrame::OpenView(const ViewKey& key) {
  const ViewKindRow* row = FindViewKind(key.kind);
  const SeasonDescription* season = CurrentSeasons().Find(key.season);
  const std::string title = row && season ? ViewKeyTitle(*season, key) : std::string();
  CDocTemplate* docTemplate =
      title.empty() ? nullptr : m_app.Template(static_cast<int>(row->window));
  return docTemplate ? docTemplate->OpenView(key, QString::fromStdString(title)) : nullptr;
}

void CMainFrame::RunHelp(const char* keyword) {
  const QString saved = g_statusMessage;
  g_statusMessage = U("靑色の文字をマウスで指定して下さい。");
  OnStatusBarUpdate();
  m_helpPath = HelpFilePath();
  m_app.Services().runHelp(this, m_helpPath, U(keyword));
  g_statusMessage = saved;
  OnStatusBarUpdate();
}

// The active view, or the widget it passes its focus to, that has `slot` (a window
// made of several widgets passes its commands to its list); nullptr for none.
QWidget* CMainFrame::CommandTarget(const char* slot) const {
  CChildFrame* child = ActiveChild();
  for (QWidget* view = child ? child->GetView() : nullptr; view; view = view->focusProxy()) {
    if (HasSlot(view, slot)) return view;
  }
  return nullptr;
}

void CMainFrame::DispatchToActiveView(const char* slot) {
  if (QWidget* view = CommandTarget(slot)) {
    QMetaObject::invokeMethod(view, slot, Qt::DirectConnection);
  }
}

void CMainFrame::OnFileClose() {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  CKelvoraDoc* doc = child->GetDocument();
  if (doc->SaveModified()) doc->OnCloseDocument();
}

void CMainFrame::OnWindowNew() {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  CKelvoraDoc* doc = child->GetDocument();
  if (doc->GetDocTemplate()) doc->GetDocTemplate()->OpenNewWindow(doc);
}

// Every window that is not minimized gets the full width and an equal share of the
// height, one above the other.
void CMainFrame::TileOneAboveTheOther() {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
    if (!window->isMinimized() && !window->isHidden()) windows.append(window);
  }
  if (windows.isEmpty()) return;
  const QRect area = m_mdiArea->viewport()->rect();
  const int height = area.height() / static_cast<int>(windows.size());
  int y = 0;
  for (QMdiSubWindow* window : windows) {
    if (window->isMaximized()) window->showNormal();
    window->setGeometry(0, y, area.width(), height);
    y += height;
  }
}

// Minimized windows in a row along the bottom of the area, left to right.
void CMainFrame::ArrangeIcons() {
  const QRect area = m_mdiArea->viewport()->rect();
  int x = 0;
  int y = area.bottom();
  for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    if (x > 0 && x + size.width() > area.width()) {
      x = 0;
      y -= size.height();
    }
    window->move(x, y - size.height() + 1);
    x += size.width();
  }
}

// Menu 128 while no child window is open, the child menus (with "ｳｨﾝﾄﾞｳ") otherwise.
void CMainFrame::OnChildActivated() {
  bool anyChild = false;
  for (QMdiSubWindow* window : m_mdiArea->subWindowList()) anyChild |= !window->isHidden();
  if (m_windowMenu) m_windowMenu->menuAction()->setVisible(anyChild);
  Action(Cmd::kFileClose)->setEnabled(ActiveChild() != nullptr);
  UpdateTableFileItems();
  if (CChildFrame* child = ActiveChild()) {
    connect(child->GetDocument(), &CKelvoraDoc::titleChanged, this, &CMainFrame::UpdateCaption,
            Qt::UniqueConnection);
    connect(child, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateCaption,
            Qt::UniqueConnection);
  }
  UpdateCaption();
}

// The table file commands follow "閉じる(&C)" while a data window is active: a view that
// prints itself and is no text window (a list view or a chart); CSV export needs a view
// with OnFileExportCsv(). They are taken out of the menu rather than hidden, since a
// hidden action loses its keys, and Ctrl+P also prints a text window.
void CMainFrame::UpdateTableFileItems() {
  QWidget* printing = CommandTarget("OnFilePrintPreview");
  const bool table = printing && !qobject_cast<const CKelvoraView*>(printing);
  Action(Cmd::kFileExportCsv)->setEnabled(CommandTarget("OnFileExportCsv") != nullptr);
  const bool shown = m_fileMenu->actions().contains(m_tableFileItems.front());
  if (table == shown) return;
  if (!table) {
    for (QAction* item : m_tableFileItems) m_fileMenu->removeAction(item);
    return;
  }
  const QList<QAction*> items = m_fileMenu->actions();
  const qsizetype close = items.indexOf(Action(Cmd::kFileClose));
  m_fileMenu->insertActions(close + 1 < items.size() ? items[close + 1] : nullptr,
                            m_tableFileItems);
}

// "ケルボラ V1.00 - <document title>"; while the active child is maximized the MDI
// area itself shows it as "ケルボラ V1.00 - [<window caption>]".
void CMainFrame::UpdateCaption() {
  CChildFrame* child = ActiveChild();
  const bool addTitle = child && !child->isMaximized();
  setWindowTitle(addTitle ? AppTitle() + " - " + child->GetDocument()->GetTitle() : AppTitle());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Quitting's values in one rewrite of the settings; a cancelled close still writes
  // the placement.
  CProfileSettings::WriteBatch batch(g_profileSettings);
  SaveWindowPos(g_profileSettings, *this);
  // A choice costs no disk write: the season goes with the placement.
  if (m_seasonChosen) g_profileSettings.WriteProfileString("Settings", "Season", m_season.Label());
  if (!CloseAllDocuments()) {
    event->ignore();
    return;
  }
  if (const CFileCommands* files = CFileCommands::Of(*this)) files->SaveRecentFiles();
  ReleaseSharedObjects();
  event->accept();
}

bool CMainFrame::CloseAllDocuments() {
  QList<CKelvoraDoc*> documents;
  for (CDocTemplate* docTemplate : m_app.Templates()) documents += docTemplate->GetDocuments();
  for (CKelvoraDoc* doc : documents) {
    if (!doc->Frames().isEmpty() && !doc->SaveModified()) return false;
  }
  for (CKelvoraDoc* doc : documents) doc->OnCloseDocument();
  return true;
}
