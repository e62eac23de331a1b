// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's placement and bar state in the settings file.
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "settings/ScreenRect.h"
#include "settings/WindowPlacement.h"
#include "shell/CommandIds.h"
#include "shell/FileCommands.h"
#include "shell_fixture.h"

namespace {

// Runs the program, changes or closes its window, and compares the settings file with the geometry
// of the next start. The close request is what saves the placement, so a test closes the frame,
// drops m_app and then reads the file or starts again in the same folder. In the saved text,
// numbers seven to ten are left, top, right and bottom, while Qt rectangles take a width and a
// height, so the expected values differ by the corner's position.
class ShellPlacement : public ShellTest {
 protected:
  std::string SavedWindowPos() {
    // A settings object of its own on the same folder, so the check does not go through the
    // program's g_profileSettings.
    CProfileSettings settings;
    settings.SetBaseDir(m_dir.path().toStdString());
    return settings.GetProfileString("Settings", "WindowPos");
  }
  void Restart() {
    // The close must come first: it saves the state that the new start is to read.
    Frame()->close();
    m_app.reset();
    ASSERT_TRUE(Start());
  }
};

TEST_F(ShellPlacement, NoSavedPlacementCentresTheWindow) {
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Within the few pixels a window frame adds.
  EXPECT_LE((Frame()->geometry().center() - screen.center()).manhattanLength(), 8);
}

TEST_F(ShellPlacement, TenNumbersAreAppliedNineAreIgnoredWithTheBarState) {
  // A first run hides the toolbar and saves that.
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  // The toolbar starts out visible, so one trigger hides it; the close then stores that under
  // General.
  Trigger(Cmd::kViewToolBar);
  Frame()->close();
  m_app.reset();
  CProfileSettings settings;
  settings.SetBaseDir(m_dir.path().toStdString());
  const std::string barState = settings.GetProfileString("General", "ToolBars");
  ASSERT_FALSE(barState.empty());

  const QRect created = [&] {
    // The ten numbers and an extra one, which does not stop them being used. The size is 530 - 30
    // = 500 by 440 - 40 = 400.
    settings.WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,30,40,530,440,7");
    return QRect(30, 40, 500, 400);
  }();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame()->geometry(), created);
  EXPECT_FALSE(Frame()->ToolBar()->isVisible());
  Frame()->close();
  m_app.reset();

  // Nine numbers, without the bottom edge. The whole text is then ignored and the saved bar state
  // with it, although ToolBars is still in the file.
  settings.WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,30,40,530");
  m_app = std::make_unique<CKelvoraApp>(RecordingServices(), "kelvora");
  ASSERT_TRUE(m_app->InitInstance());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_NE(Frame()->geometry(), created);
  EXPECT_EQ(Frame()->size(), screen.size() * 3 / 4);  // as created, not centred either
  EXPECT_TRUE(Frame()->ToolBar()->isVisible());       // the bar state is not loaded
}

TEST_F(ShellPlacement, CloseWritesTheExactFormAndKeepsForeignKeys) {
  WriteSettings("[Foreign]\nkey=value, kept\n[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  Frame()->setGeometry(50, 60, 700, 500);
  Frame()->close();
  // Right is 50 + 700 = 750 and bottom is 60 + 500 = 560.
  EXPECT_EQ(SavedWindowPos(), "0,1,-1,-1,-1,-1,50,60,750,560");
  const QByteArray file = ReadSettings();
  EXPECT_TRUE(file.contains("[Foreign]\nkey=value, kept\n")) << file.toStdString();
  EXPECT_TRUE(file.contains("EasyHelpView=0\n"));
  EXPECT_TRUE(file.contains("[General]\n"));
}

// A hand-kept file: foreign lines, a NUL byte, CR LF ends and 20,000 sections.
TEST_F(ShellPlacement, QuittingWritesPlacementAndRecentFilesInOneRewrite) {
  constexpr char kLines[] = "; hand note\r\nno key here\r\n=novalue\r\nnul \0 byte\r\n";
  // The length is given because the text holds a NUL, where a plain C string would end. The - 1
  // drops the closing NUL alone.
  QByteArray foreign(kLines, sizeof kLines - 1);
  for (int i = 0; i < 20000; ++i) foreign += "\r\n[Mine " + QByteArray::number(i) + "]\r\nk=v\r\n";
  WriteSettings("[Settings]\r\nEasyHelpView=0\r\n" + foreign);
  QFile text(m_dir.filePath("a.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.close();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(CFileCommands::Of(*Frame())->OpenDocumentFile(text.fileName()));
  // Counted after the start and the opened file, so the difference covers the close and the
  // shutdown and nothing before them.
  const int before = g_profileSettings.GetRewriteCount();
  Frame()->close();
  m_app.reset();
  EXPECT_EQ(g_profileSettings.GetRewriteCount(), before + 1);
  const QByteArray file = ReadSettings();
  // WindowPos joins the existing section after its last key, and the new line takes the CR LF ends
  // of the file.
  EXPECT_TRUE(file.startsWith("[Settings]\r\nEasyHelpView=0\r\nWindowPos=")) << file.toStdString();
  // The foreign text ends with a line end itself, so this expects a blank line and then a new
  // section after it.
  EXPECT_TRUE(file.contains("\r\n" + foreign + "\r\n["));  // every foreign byte in place
  EXPECT_TRUE(file.contains("File1=" + text.fileName().toUtf8() + "\r\n"));
}

TEST_F(ShellPlacement, AWindowOffTheScreensComesBackAndNonsenseIsNeitherUsedNorKept) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  WriteSettings("[Settings]\nEasyHelpView=0\nWindowPos=0,1,-1,-1,-1,-1,50000,50000,50400,50300\n");
  ASSERT_TRUE(Start());
  // The saved size survives, 50400 - 50000 = 400 by 50300 - 50000 = 300; the position alone is
  // moved back onto the screen.
  EXPECT_EQ(Frame()->size(), QSize(400, 300));
  EXPECT_TRUE(screen.contains(Frame()->geometry())) << Frame()->geometry().x();
  Frame()->close();
  m_app.reset();

  // The first has right and bottom far below left and top. The second is 47 by 47 pixels at the
  // very end of the int range. Both must end like a start without a placement, with a centred
  // window.
  for (const char* refused : {"0,1,-1,-1,-1,-1,0,0,-2147483648,-2147483648",
                              "0,1,-1,-1,-1,-1,2147483600,2147483600,2147483647,2147483647"}) {
    WriteSettings(QByteArray("[Settings]\nEasyHelpView=0\nWindowPos=") + refused + "\n");
    ASSERT_TRUE(Start());
    EXPECT_LE((Frame()->geometry().center() - screen.center()).manhattanLength(), 8) << refused;
    Frame()->close();
    m_app.reset();
    EXPECT_NE(SavedWindowPos(), refused);
    EXPECT_TRUE(IsReachableRect(NormalRect(*ParseWindowPlacement(SavedWindowPos()))));
  }
}

TEST_F(ShellPlacement, MaximizedCloseWritesFlagsTwoAndShowStateThree) {
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  // Sets the normal rectangle before the window is maximized.
  Frame()->setGeometry(50, 60, 700, 500);
  Frame()->showMaximized();
  Frame()->close();
  const auto placement = ParseWindowPlacement(SavedWindowPos());
  ASSERT_TRUE(placement) << SavedWindowPos();
  EXPECT_EQ(placement->flags, 2u);
  EXPECT_EQ(placement->showCmd, 3u);
  // The next start applies it before the window is shown.
  m_app.reset();
  bool maximizedAtLoad = false;
  // The window is still hidden when the store is created, so this reads the state that the
  // placement set, not the effect of showing it.
  onStoreCreated = [&] { maximizedAtLoad = Frame()->windowState().testFlag(Qt::WindowMaximized); };
  ASSERT_TRUE(Start());
  EXPECT_TRUE(maximizedAtLoad);
  EXPECT_TRUE(Frame()->isMaximized());
}

TEST_F(ShellPlacement, MinimizedCloseKeepsTheZoomedFlagAndNeverStartsMinimized) {
  const struct {
    const char* name;
    bool maximizeFirst;
    unsigned flags;
    bool opensMaximized;
  } cases[] = {{"minimized from maximized", true, 2u, true},
               {"minimized from normal", false, 0u, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings("[Settings]\nEasyHelpView=0\n");
    ASSERT_TRUE(Start());
    Frame()->setGeometry(50, 60, 700, 500);
    if (c.maximizeFirst) Frame()->showMaximized();
    Frame()->showMinimized();
    Frame()->close();
    const auto placement = ParseWindowPlacement(SavedWindowPos());
    ASSERT_TRUE(placement) << SavedWindowPos();
    EXPECT_EQ(placement->flags, c.flags);
    // The show state is 2 in both cases, so flags alone tells the next start whether to open
    // maximized.
    EXPECT_EQ(placement->showCmd, 2u);
    EXPECT_EQ(placement->left, 50);
    // The normal rectangle is saved, 60 + 500 = 560, even where the window was maximized before it
    // was minimized.
    EXPECT_EQ(placement->bottom, 560);
    m_app.reset();
    // No settings are written in between: this start reads what the close has just saved.
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Frame()->isMinimized());
    EXPECT_EQ(Frame()->isMaximized(), c.opensMaximized);
    if (!c.opensMaximized) {
      EXPECT_EQ(Frame()->geometry(), QRect(50, 60, 700, 500));
    }
    Frame()->close();
    m_app.reset();
  }
}

TEST_F(ShellPlacement, StatusBarStateSurvivesARestart) {
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  Trigger(Cmd::kViewStatusBar);
  Restart();
  EXPECT_FALSE(Frame()->statusBar()->isVisible());
  EXPECT_FALSE(Frame()->Action(Cmd::kViewStatusBar)->isChecked());
}

}  // namespace
