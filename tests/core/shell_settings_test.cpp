// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: profile semantics on the line-keeping INI text, atomic writes,
// the placement value and the scanner behind it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/AtomicFile.h"
#include "settings/FieldScan.h"
#include "settings/IniFile.h"
#include "settings/ProfileSettings.h"
#include "settings/WindowPlacement.h"
#include "support/TempDir.h"
#include "support/WithoutFileRights.h"

namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override { m_settings.SetBaseDir(m_dir.string()); }
  void Write(const std::string& text) {
    std::ofstream(m_settings.GetProfilePath(), std::ios::binary) << text;
  }
  std::string Read() const {
    std::ifstream in(m_settings.GetProfilePath(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  TempDir m_temp;
  const fs::path m_dir{m_temp.Path()};
  CProfileSettings m_settings;
};

TEST_F(SettingsFile, IsNamedAfterTheExecutableInTheBaseFolder) {
  EXPECT_EQ(m_settings.GetProfilePath(), (m_dir / "kelvora.INI").string());
  CProfileSettings root;
  root.SetBaseDir("/", "kelvora");
  EXPECT_EQ(root.GetProfilePath(), "/kelvora.INI");
}

// An installed copy's base folder takes no file (procfs takes none, even for root): the
// settings then live in the fallback folder, made for them; a writable base keeps them.
TEST_F(SettingsFile, AFolderThatTakesNoFileHandsTheSettingsToTheFallback) {
  const fs::path fallback = m_dir / "config" / "kelvora";
  CProfileSettings installed;
  installed.SetBaseDir("/proc", "kelvora", fallback.string());
  EXPECT_EQ(installed.GetBaseDir(), "/proc");
  EXPECT_EQ(installed.GetProfilePath(), (fallback / "kelvora.INI").string());
  EXPECT_TRUE(fs::is_directory(fallback));
  EXPECT_TRUE(installed.SetEasyHelpView(0));
  EXPECT_EQ(installed.GetEasyHelpView(), 0);

  CProfileSettings writable;
  writable.SetBaseDir(m_dir.string(), "kelvora", fallback.string());
  EXPECT_EQ(writable.GetProfilePath(), (m_dir / "kelvora.INI").string());
  // The check leaves nothing behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, EasyHelpViewDefaultsToOneAndRoundTrips) {
  EXPECT_EQ(m_settings.GetEasyHelpView(), 1);  // no file at all
  Write("[Settings]\nWindowPos=1,2\n");
  EXPECT_EQ(m_settings.GetEasyHelpView(), 1);  // key absent
  m_settings.SetEasyHelpView(0);
  EXPECT_EQ(m_settings.GetEasyHelpView(), 0);
  EXPECT_EQ(Read(), "[Settings]\nWindowPos=1,2\nEasyHelpView=0\n");
}

TEST_F(SettingsFile, NamesIgnoreAsciiCaseAndValuesAreTakenAsTheyAre) {
  Write("[settings]\neasyhelpview=0\n[Other]\nKey=a, \"b\" ,c\n");
  EXPECT_EQ(m_settings.GetEasyHelpView(), 0);
  EXPECT_EQ(m_settings.GetProfileString("OTHER", "KEY"), "a, \"b\" ,c");
  // A write to a differently cased name changes the existing key in place, and only it.
  m_settings.WriteProfileString("SETTINGS", "EASYHELPVIEW", "5");
  const std::string rewritten = Read();
  EXPECT_EQ(rewritten, "[settings]\neasyhelpview=5\n[Other]\nKey=a, \"b\" ,c\n");
}

TEST_F(SettingsFile, KeepsEverythingItDoesNotWrite) {
  const std::string original =
      "; written by hand\n"
      "[Settings]\n"
      "WindowPos=0,1,-1,-1,-1,-1,10,20,810,620\n"
      "Extra=\x8A\xBF\x8E\x9A\n"  // Shift-JIS bytes stay bytes
      "\n"
      "[RecentStatus]\n"
      "ChildNo=1\n"
      "ChildPos1=0,0,100,100,0,0,/tmp/a.txt\n"
      "\n"
      "[Unknown Section]\n"
      "dup=first\n"
      "dup=second\n";
  Write(original);
  ASSERT_TRUE(m_settings.WriteProfileInt("Settings", "EasyHelpView", 0));
  const std::string rewritten = Read();
  EXPECT_NE(rewritten.find("; written by hand\n"), std::string::npos);
  EXPECT_NE(rewritten.find("Extra=\x8A\xBF\x8E\x9A\n"), std::string::npos);
  EXPECT_NE(rewritten.find("ChildPos1=0,0,100,100,0,0,/tmp/a.txt\n"), std::string::npos);
  EXPECT_NE(rewritten.find("[Unknown Section]\ndup=first\ndup=second\n"), std::string::npos);
  EXPECT_NE(rewritten.find("EasyHelpView=0\n"), std::string::npos);
  // The first of two equal keys is the one read, as by the profile functions.
  EXPECT_EQ(m_settings.GetProfileString("Unknown Section", "dup"), "first");
  EXPECT_EQ(m_settings.GetProfileInt("RecentStatus", "ChildNo", 0), 1);
}

TEST_F(SettingsFile, ProfileIntegersReadLikeTheProfileFunctions) {
  Write("[S]\nplain=42\nneg=-7\nlead= 12abc\ntext=abc\nempty=\nhuge=99999999999\n");
  const std::pair<const char*, int> cases[] = {{"plain", 42}, {"neg", -7},  {"lead", 12},
                                               {"text", 0},   {"empty", 0}, {"huge", INT32_MAX},
                                               {"absent", 9}};
  for (const auto& [key, expected] : cases) {
    EXPECT_EQ(m_settings.GetProfileInt("S", key, 9), expected) << key;
  }
}

// Whether a file can be made in `dir` by this thread.
bool CanCreateIn(const fs::path& dir) {
  const fs::path probe = dir / "probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  fs::remove(probe);
  return true;
}

TEST_F(SettingsFile, UnwritableFolderLeavesDefaultsAndNoHalfFile) {
  Write("[Settings]\nEasyHelpView=0\n");
  fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
  const WithoutFileRights bound;
  if (CanCreateIn(m_dir)) GTEST_SKIP() << "running with rights over every folder";
  EXPECT_FALSE(m_settings.WriteProfileInt("Settings", "EasyHelpView", 1));
  EXPECT_EQ(m_settings.GetEasyHelpView(), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, UnreadableFileIsNeverReplaced) {
  Write("[Settings]\nWindowPos=keep\n");
  fs::permissions(m_settings.GetProfilePath(), fs::perms::none);
  {
    const WithoutFileRights bound;
    if (std::ifstream(m_settings.GetProfilePath()))
      GTEST_SKIP() << "running with rights over every file";
    EXPECT_FALSE(m_settings.WriteProfileInt("Settings", "EasyHelpView", 0));
    EXPECT_EQ(m_settings.GetEasyHelpView(), 1);
  }
  fs::permissions(m_settings.GetProfilePath(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Read(), "[Settings]\nWindowPos=keep\n");
}

TEST_F(SettingsFile, AtomicWriteKeepsTheModeAndLeavesNoTemporaryFile) {
  Write("[A]\nb=c\n");
  fs::permissions(m_settings.GetProfilePath(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(m_settings.GetProfilePath(), "[A]\nb=d\n"));
  EXPECT_EQ(Read(), "[A]\nb=d\n");
  EXPECT_EQ(fs::status(m_settings.GetProfilePath()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, AHandEditMadeWhileRunningSurvivesTheNextWrite) {
  Write("[Settings]\nEasyHelpView=1\n");
  EXPECT_EQ(m_settings.GetEasyHelpView(), 1);  // parsed and kept
  // Same size, same second: only the bytes tell the edit.
  Write("[Settings]\nEasyHelpView=0\n");
  EXPECT_EQ(m_settings.GetEasyHelpView(), 0);
  Write("[Settings]\nEasyHelpView=0\n; my note\n");
  ASSERT_TRUE(m_settings.WriteProfileString("Settings", "WindowPos", "1,2"));
  EXPECT_EQ(Read(), "[Settings]\nEasyHelpView=0\nWindowPos=1,2\n; my note\n");
}

TEST_F(SettingsFile, ABatchWritesOnceAndAnUnchangedValueNotAtAll) {
  Write("[Settings]\nEasyHelpView=0\n");
  {
    CProfileSettings::WriteBatch batch(m_settings);
    EXPECT_TRUE(m_settings.WriteProfileString("Settings", "WindowPos", "1,2"));
    {
      CProfileSettings::WriteBatch inner(m_settings);
      EXPECT_TRUE(m_settings.WriteProfileString("Recent File List", "File1", "/a"));
    }
    EXPECT_EQ(m_settings.GetRewriteCount(), 0);
    EXPECT_EQ(m_settings.GetProfileString("Settings", "WindowPos"), "1,2");  // seen at once
    // A hand edit during the batch is kept under its values.
    Write("[Settings]\nEasyHelpView=0\nHand=1\n");
  }
  EXPECT_EQ(m_settings.GetRewriteCount(), 1);
  EXPECT_EQ(Read(),
            "[Settings]\nEasyHelpView=0\nHand=1\nWindowPos=1,2\n\n[Recent File List]\nFile1=/a\n");
  EXPECT_TRUE(m_settings.WriteProfileInt("Settings", "EasyHelpView", 0));
  EXPECT_EQ(m_settings.GetRewriteCount(), 1);
}

TEST_F(SettingsFile, StaleTemporaryFilesOfOursGoAtStart) {
  Write("[Settings]\nEasyHelpView=0\n");
  const std::string ini = m_settings.GetProfilePath();
  const auto age = [](const std::string& path, int seconds) {
    const fs::file_time_type now = fs::file_time_type::clock::now();
    fs::last_write_time(path, now - std::chrono::seconds(seconds));
  };
  const std::string stale = ini + ".kelvora-tmp-Ab12Cd";
  const std::string young = ini + ".kelvora-tmp-Zz99Yy";
  const std::string foreign = ini + ".backup";  // the user's: never ours
  const std::string longer = ini + ".kelvora-tmp-Ab12Cd7";
  for (const std::string& path : {stale, young, foreign, longer}) std::ofstream(path) << "x";
  fs::create_directory(ini + ".kelvora-tmp-folder");
  for (const std::string& path : {stale, foreign, longer}) age(path, 120);
  age(young, 10);
  EXPECT_EQ(RemoveStaleTemporaryFiles(ini), 1);
  EXPECT_FALSE(fs::exists(stale));
  for (const std::string& path : {young, foreign, longer}) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_EQ(m_settings.GetEasyHelpView(), 0);  // the settings are read from the file alone
  EXPECT_TRUE(IsTemporaryFileOf("kelvora.INI.kelvora-tmp-Ab12Cd", "kelvora.INI"));
  EXPECT_FALSE(IsTemporaryFileOf("kelvora.INI.Ab12Cd", "kelvora.INI"));
}

TEST_F(SettingsFile, StaleTemporaryFilesOfAFileNamedWithoutFolderGoFromTheWorkingFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(m_dir);
  const std::string stale = "kelvora.INI.kelvora-tmp-Ab12Cd";
  std::ofstream(stale) << "x";
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::seconds(120));
  const int removed = RemoveStaleTemporaryFiles("kelvora.INI");
  const bool gone = !fs::exists(stale);
  fs::current_path(before);
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(gone);
}

TEST(WindowPlacementValue, FormatsTheTenFieldsInOrder) {
  WindowPlacement p;
  p.flags = 2;
  p.showCmd = 3;
  p.left = -4;
  p.top = 10;
  p.right = 1000;
  p.bottom = 700;
  EXPECT_EQ(FormatWindowPlacement(p), "2,3,-1,-1,-1,-1,-4,10,1000,700");
  EXPECT_EQ(ParseWindowPlacement(FormatWindowPlacement(p)), p);
}

TEST(WindowPlacementValue, NeedsAllTenNumbers) {
  struct Case {
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {"0,1,-1,-1,-1,-1,10,20,810,620", true},
      {"0,1,-1,-1,-1,-1,10,20,810", false},              // nine
      {"0,1,-1,-1,-1,-1,10,20,810,620,5", true},         // what follows the tenth is not read
      {"0, 1, -1, -1, -1, -1, 10, 20, 810, 620", true},  // blanks before a number
      {"0 ,1,-1,-1,-1,-1,10,20,810,620", false},         // but not before a comma
      {"0,1,-1,-1,-1,-1,10,20,810,x", false},
      {"0,1,-1,-1,-1,-1,10,20,810,99999999999", false},  // does not fit an int
      {"", false},
      {",,,,,,,,,", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWindowPlacement(c.text).has_value(), c.accepted) << c.text;
  }
  EXPECT_EQ(ParseWindowPlacement("-1,1,0,0,0,0,0,0,0,0")->flags, 4294967295u);  // as "%u" does
}

TEST(FieldScan, WordIsBoundedAndEndsAtABlank) {
  std::string word;
  FieldScanner a("  /tmp/a b");
  EXPECT_TRUE(a.Word(word, 127));
  EXPECT_EQ(word, "/tmp/a");
  const std::string longText(128, 'x');
  FieldScanner tooLong(longText);
  EXPECT_FALSE(tooLong.Word(word, 127));
  const std::string exactText(127, 'x');
  FieldScanner exact(exactText);
  EXPECT_TRUE(exact.Word(word, 127));
  FieldScanner empty("   ");
  EXPECT_FALSE(empty.Word(word, 127));
}

}  // namespace

namespace {

// Another program that adds a line to the file by reading it, truncating it and
// writing it again (`cat x > kelvora.INI`) in two pieces: each time the file is empty
// for a moment, then cut inside a line.
class TruncatingWriter {
 public:
  explicit TruncatingWriter(std::string path)
      : m_path(std::move(path)), m_thread([this] { Run(); }) {}
  ~TruncatingWriter() {
    m_stop = true;
    m_thread.join();
  }

 private:
  void Run() {
    for (int n = 0; !m_stop; ++n) {
      std::ifstream in(m_path, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      in.close();
      text += "Edit" + std::to_string(n) + "=x\n";
      // The first piece ends inside a line: a file cut at a line's end cannot be told
      // from a whole one, so only a cut inside a line is the program's to notice.
      std::size_t cut = text.size() / 2;
      if (text[cut - 1] == '\n') ++cut;
      std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
      out << text.substr(0, cut) << std::flush;
      out << text.substr(cut);
      out.close();
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
  }

  std::string m_path;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

}  // namespace

// The program's rewrites race the other program's: a read that finds the file empty
// is made again before anything replaces the file, so no line present before and after
// is lost.
TEST_F(SettingsFile, ARewriteRacingATruncatingWriterLosesNoLine) {
  std::string hand = "; kept by hand\n[Hand]\n";
  for (int i = 0; i < 30; ++i) hand += "Line" + std::to_string(i) + "=mine\n";
  Write(hand);
  EXPECT_EQ(m_settings.GetEasyHelpView(), 1);  // read at start, before the race
  {
    const TruncatingWriter writer(m_settings.GetProfilePath());
    for (int i = 0; i < 30; ++i) {
      m_settings.WriteProfileInt("Settings", "Season", 1999 + i % 2);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  const std::string text = Read();
  EXPECT_EQ(text.find(hand), 0u) << text;
}
