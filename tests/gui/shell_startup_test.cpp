// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up order, the idle refresh of the status bar and the help commands.
#include <QLabel>
#include <QStatusBar>

#include "shell/CommandIds.h"
#include "shell/DocTemplate.h"
#include "shell/KelvoraDoc.h"
#include "shell_fixture.h"

namespace {

// Follows the program from its start to its close: the placement, the data load, the showing of
// the window, the help browser and the first idle time, then the release of the store. Probes in
// the store and help callbacks note the state of the frame at the moment they are called, because
// it has changed again by the time InitInstance returns. Tests that need the status text call
// Idle, which lets an event loop run, and the ready text appears only then.
QString U(const char* text) { return QString::fromUtf8(text); }

TEST_F(ShellTest, PlacementIsAppliedBeforeTheDataLoadWhileTheWindowIsHidden) {
  WriteSettings("[Settings]\nWindowPos=0,1,-1,-1,-1,-1,100,120,740,600\nEasyHelpView=0\n");
  QRect geometryAtLoad;
  // The flags start with the opposite of what is expected, so the test also fails if the hook
  // never runs.
  bool visibleAtLoad = true;
  bool dataTemplatesAtLoad = true;
  onStoreCreated = [&] {
    geometryAtLoad = Frame()->geometry();
    visibleAtLoad = Frame()->isVisible();
    dataTemplatesAtLoad = m_app->Template(Res::kMatch) != nullptr;
  };
  ASSERT_TRUE(Start());
  // The saved edges give 740 - 100 = 640 by 600 - 120 = 480.
  EXPECT_EQ(geometryAtLoad, QRect(100, 120, 640, 480));
  EXPECT_FALSE(visibleAtLoad);
  // The data templates are added after the store exists; the text template is not tied to that and
  // is checked apart.
  EXPECT_FALSE(dataTemplatesAtLoad);
  ASSERT_NE(m_app->Template(Res::kText), nullptr);
  EXPECT_EQ(events, QStringList({"store:" + m_dir.path()}));
  EXPECT_TRUE(Frame()->isVisible());
  for (int id : {Res::kMatch, Res::kStandings, Res::kToto, Res::kTotoShare}) {
    EXPECT_NE(m_app->Template(id), nullptr) << id;
  }
}

TEST_F(ShellTest, HelpBrowserAtStartUnlessTheSettingIsZero) {
  struct Case {
    QByteArray settings;
    bool shown;
  };
  // An empty file shows the browser. The third case has section and key in lower case and is still
  // found, and any value but 0 counts as yes.
  const Case cases[] = {{"", true},
                        {"[Settings]\nEasyHelpView=0\n", false},
                        {"[settings]\neasyhelpview=2\n", true},
                        {"[Settings]\nEasyHelpView=\n", false}};  // reads as 0
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.toStdString());
    events.clear();
    WriteSettings(c.settings);
    bool visibleAtHelp = false;
    bool templatesAtHelp = false;
    m_app = std::make_unique<CKelvoraApp>(RecordingServices(), "kelvora");
    ShellServices services = RecordingServices();
    // Replaces the recording callback in order to note whether the window and the last data
    // template are there when the browser opens.
    services.runHelp = [&](QWidget*, const QString& path, const QString& keyword) {
      events << "help:" + keyword;
      helpPaths << path;
      visibleAtHelp = Frame()->isVisible();
      templatesAtHelp = m_app->Template(Res::kTotoShare) != nullptr;
    };
    m_app = std::make_unique<CKelvoraApp>(services, "kelvora");
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_EQ(events.contains(U("help:機能一覧")), c.shown);
    if (c.shown) {
      EXPECT_EQ(events.last(), U("help:機能一覧"));
      EXPECT_TRUE(visibleAtHelp);
      EXPECT_TRUE(templatesAtHelp);
      EXPECT_EQ(helpPaths.last(), m_dir.path() + "/TxtData/Topics.txt");
    }
    Frame()->close();
    // Dropped before the round ends, because the callback refers to variables that live for one
    // round.
    m_app.reset();
  }
}

TEST_F(ShellTest, FirstIdleShowsReadyAndTheStatusBarHasOnePane) {
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame()->StatusText(), "");
  Idle();
  EXPECT_EQ(Frame()->StatusText(), U("ﾚﾃﾞｨ"));
  QStatusBar* bar = Frame()->statusBar();
  EXPECT_EQ(bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

// The browser at start runs its own event loop: no idle time reaches the status bar
// until it has closed.
TEST_F(ShellTest, ReadyAppearsOnlyAfterTheStartUpBrowser) {
  QString statusInBrowser = "unset";
  ShellServices services = RecordingServices();
  services.runHelp = [&](QWidget*, const QString&, const QString&) {
    // Runs an event loop inside the callback, as an open dialog would; the program must not take
    // this for its own idle time.
    Idle();
    statusInBrowser = Frame()->StatusText();
  };
  m_app = std::make_unique<CKelvoraApp>(services, "kelvora");
  ASSERT_TRUE(m_app->InitInstance());
  EXPECT_EQ(statusInBrowser, "");
  Idle();
  EXPECT_EQ(Frame()->StatusText(), U("ﾚﾃﾞｨ"));
}

TEST_F(ShellTest, HelpCommandsShowTheHintWhileTheBrowserRuns) {
  ASSERT_TRUE(Start());  // the browser at start leaves the status text alone
  // No settings file was written, so the browser opened at the start and left one entry here.
  ASSERT_EQ(statusDuringDialog.size(), 1);
  EXPECT_EQ(statusDuringDialog.front(), "");
  // Brings up the ready text, which has to be back after each command below.
  Idle();
  struct Case {
    int id;
    const char* keyword;
  };
  const Case cases[] = {{Cmd::kJ1Rules, "2001J1ルール"},
                        {Cmd::kJ2Rules, "2001J2ルール"},
                        {Cmd::kTotoLaw, "スポーツ振興くじ"},
                        {Cmd::kTotoProbability, "Totoの確率"},
                        {Cmd::kHelpContents, "目次"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    statusDuringDialog.clear();
    Trigger(c.id);
    EXPECT_EQ(events.last(), "help:" + U(c.keyword));
    EXPECT_EQ(helpPaths.last(), m_dir.path() + "/TxtData/Topics.txt");
    // The hint is noted inside the callback, since the earlier text has returned once the command
    // ends.
    EXPECT_EQ(statusDuringDialog, QStringList({U("靑色の文字をマウスで指定して下さい。")}));
    EXPECT_EQ(Frame()->StatusText(), U("ﾚﾃﾞｨ"));
  }
}

TEST_F(ShellTest, StoreIsReleasedOnlyWhenTheCloseGoesAhead) {
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  ASSERT_NE(g_pMessageWnd, nullptr);
  ASSERT_NE(g_pSeasonData, nullptr);
  EXPECT_EQ(m_platform.messages.size(), 7u);  // the data files the empty folder lacks, no cups
  Trigger(Cmd::kAppExit);
  EXPECT_FALSE(Frame()->isVisible());
  EXPECT_EQ(g_pMessageWnd, nullptr);
  EXPECT_EQ(g_pSeasonData, nullptr);
  // The frame object outlives its close until m_app is dropped, so it can still be asked for its
  // children.
  EXPECT_TRUE(Children().isEmpty());
}

TEST_F(ShellTest, CancelledCloseKeepsEveryWindowAndTheStoreButSavesThePlacement) {
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  Trigger(Cmd::kTotoResults);
  CKelvoraDoc* text = m_app->Template(Res::kText)->OpenDocumentFile(QString());
  ASSERT_NE(text, nullptr);
  // The only modified document of the three windows, so a close asks exactly one question.
  text->SetModifiedFlag(true);
  Trigger(Cmd::kJ2Standings);
  Frame()->setGeometry(40, 50, 600, 400);
  // Kept to show that the same objects survive the cancelled close, not new ones made in their
  // place.
  CSeasonData* store = g_pSeasonData;
  CMessageWnd* reporter = g_pMessageWnd;

  m_ui.answers = {QMessageBox::Cancel};
  EXPECT_FALSE(Frame()->close());
  Idle();
  EXPECT_EQ(m_ui.questions, QStringList({U("Kelvor1 への変更を保存しますか?")}));
  EXPECT_TRUE(Frame()->isVisible());
  EXPECT_EQ(ChildTitles().size(), 3);
  EXPECT_EQ(g_pSeasonData, store);
  EXPECT_EQ(g_pMessageWnd, reporter);
  CProfileSettings settings;
  settings.SetBaseDir(m_dir.path().toStdString());
  // The placement is saved although the close was cancelled: 40 + 600 = 640 and 50 + 400 = 450.
  EXPECT_EQ(settings.GetProfileString("Settings", "WindowPos"), "0,1,-1,-1,-1,-1,40,50,640,450");

  // The data commands still work, and a close answered No goes ahead.
  Trigger(Cmd::kTotoPayouts);
  EXPECT_EQ(ChildTitles().size(), 4);
  m_ui.answers = {QMessageBox::No};
  EXPECT_TRUE(Frame()->close());
  EXPECT_EQ(g_pSeasonData, nullptr);
  EXPECT_TRUE(Children().isEmpty());
}

}  // namespace
