// SPDX-License-Identifier: GPL-3.0-or-later
// The recent-file list of the File menu.
#include <QAction>
#include <QMenu>

#include "shell/DataTitles.h"
#include "textdoc_fixture.h"

namespace {

class RecentTest : public TextDocTest {
 protected:
  QStringList MenuEntries() const {
    QStringList texts;
    for (QAction* action : Frame()->FileMenu()->actions()) {
      if (action->objectName().startsWith("recentFile")) texts << action->text();
    }
    return texts;
  }
  bool PlaceholderShown() const { return Frame()->Action(Cmd::kFileMru)->isVisible(); }
};

TEST_F(RecentTest, LatestFirstOnceEachFourAtMostAndKeptAcrossStarts) {
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) WriteFile(name, name);
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(MenuEntries().isEmpty());
  EXPECT_TRUE(PlaceholderShown());
  for (const char* name : {"a.txt", "b.txt", "c.txt", "a.txt", "d.txt", "e.txt"}) {
    Files().OpenDocumentFile(Path(name));
  }
  Trigger(Cmd::kTotoResults);  // data views stay out of the list
  const QStringList expected{"&1 " + Path("e.txt"), "&2 " + Path("d.txt"), "&3 " + Path("a.txt"),
                             "&4 " + Path("c.txt")};
  EXPECT_EQ(Texts(MenuEntries()), Texts(expected));
  EXPECT_FALSE(PlaceholderShown());

  Frame()->close();
  m_app.reset();
  EXPECT_TRUE(ReadSettings().contains(("File1=" + Path("e.txt")).toUtf8()));
  ASSERT_TRUE(Start());
  EXPECT_EQ(Texts(MenuEntries()), Texts(expected));
}

TEST_F(RecentTest, ChoosingAnEntryOpensItsFileOrDropsAnEntryThatNoLongerOpens) {
  WriteFile("kept.txt", "kept");
  WriteFile("gone.txt", "gone");
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  Files().OpenDocumentFile(Path("gone.txt"));
  Files().OpenDocumentFile(Path("kept.txt"));
  Trigger(Cmd::kFileClose);
  Trigger(Cmd::kFileClose);
  QFile::remove(Path("gone.txt"));
  Frame()->findChild<QAction*>("recentFile1")->trigger();
  EXPECT_EQ(ChildTitles(), QStringList{"kept.txt"});
  Frame()->findChild<QAction*>("recentFile2")->trigger();
  EXPECT_EQ(m_ui.messages.size(), 1);
  EXPECT_EQ(Texts(MenuEntries()), Texts({"&1 " + Path("kept.txt")}));
}

}  // namespace
