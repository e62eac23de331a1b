// SPDX-License-Identifier: GPL-3.0-or-later
// The recent-file list of the File menu.
#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <iterator>

#include "platform/FileIo.h"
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
  // Every name in the folder counts, also those that are no text in the locale.
  static int EntryCount(const std::string& folder) {
    const auto entries = std::filesystem::directory_iterator(folder);
    return static_cast<int>(std::distance(begin(entries), end(entries)));
  }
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

// A name is the file system's bytes: one that is no UTF-8 (Shift-JIS bytes under a UTF-8
// locale) is listed, written to the settings file, read back, reopened and saved as
// those bytes, and stays apart from another name that shows alike.
TEST_F(RecentTest, NamesThatAreNoUtf8ReopenAndSaveByTheirBytes) {
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"UTF-8", "\xe6\x97\xa5\xe7\xa8\x8b.txt"},                  // 日程
      {"Shift-JIS bytes", "\x93\xfa\x92\xf6.txt"},                // 日程
      {"both", "\xe6\x97\xa5\x93\xfa\x92\xf6 \xe7\xa8\x8b.txt"},  // 日日程 程
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = QFile::encodeName(m_dir.path()).toStdString();
    const std::string fileName = folder + "/" + c.name;
    const std::string twin = folder + "/\x93\xfb\x92\xf6.txt";  // shows as the same text
    for (const std::string& name : {fileName, twin}) {
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::write(fd, "a\r\n", 3), 3);
      ::close(fd);
    }
    WriteSettings("[Settings]\nEasyHelpView=0\n");
    ASSERT_TRUE(Start());
    ASSERT_NE(Files().OpenFile(twin), nullptr);
    ASSERT_NE(Files().OpenFile(fileName), nullptr);
    EXPECT_EQ(Children().size(), 2);
    Trigger(Cmd::kFileClose);
    Trigger(Cmd::kFileClose);
    Frame()->close();
    m_app.reset();
    EXPECT_TRUE(ReadSettings().contains(("File1=" + fileName + "\n").c_str()));

    ASSERT_TRUE(Start());
    const int entries = EntryCount(folder);
    Frame()->findChild<QAction*>("recentFile1")->trigger();
    EXPECT_TRUE(m_ui.messages.isEmpty()) << m_ui.messages.value(0).toStdString();
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_EQ(Active()->GetDocument()->GetFileName(), fileName);
    AppendText("b");
    Trigger(Cmd::kFileSave);
    EXPECT_TRUE(m_ui.messages.isEmpty()) << m_ui.messages.value(0).toStdString();
    std::string saved;
    QString reason;
    EXPECT_TRUE(ReadTextFile(fileName, saved, reason));
    EXPECT_EQ(saved, "a\r\nb");
    EXPECT_TRUE(ReadTextFile(twin, saved, reason));
    EXPECT_EQ(saved, "a\r\n");
    EXPECT_EQ(EntryCount(folder), entries);  // no file of another name written
    Frame()->close();
    m_app.reset();
    ::unlink(fileName.c_str());
    ::unlink(twin.c_str());
  }
}

}  // namespace
