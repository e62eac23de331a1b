// SPDX-License-Identifier: GPL-3.0-or-later
// The settings text keeps every line it does not own byte for byte and changes only the
// values the program writes.
#include <gtest/gtest.h>

#include <string>

#include "settings/IniFile.h"

namespace {

using namespace std::string_literals;

std::string AfterSet(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) {
  CIniText ini;
  ini.Parse(file);
  ini.Set(section, key, value);
  return ini.Serialize();
}

TEST(IniText, KeepsEveryLineItDoesNotOwn) {
  const struct {
    const char* name;
    std::string file, section, key, value, expected;
  } cases[] = {
      {"lines without =, =novalue, binary and a NUL",
       "[S]\r\nno equals sign\r\n=novalue\r\n\x80\xff\x01 raw\r\nk=old\r\nnul\0after\r\n; end"s,
       "S", "k", "new",
       "[S]\r\nno equals sign\r\n=novalue\r\n\x80\xff\x01 raw\r\nk=new\r\nnul\0after\r\n; end"s},
      {"a comment after the last key stays after it", "[S]\nk=1\n; last word\n", "S", "k", "2",
       "[S]\nk=2\n; last word\n"},
      {"a new key follows the section's last key, in the file's line ends",
       "[S]\r\na=1\r\n\r\n; about T\r\n[T]\r\n", "S", "b", "2",
       "[S]\r\na=1\r\nb=2\r\n\r\n; about T\r\n[T]\r\n"},
      {"a new section after a blank line; the last line gets its end", "; only a comment", "New",
       "k", "v", "; only a comment\n\n[New]\nk=v\n"},
      {"an empty file", "", "Settings", "EasyHelpView", "0", "[Settings]\nEasyHelpView=0\n"},
      {"names without case, the key kept as spelt, blanks before = kept",
       "[settings]\n  EasyHelp View = 1 \n", "SETTINGS", "easyhelp view", "0",
       "[settings]\n  EasyHelp View =0\n"},
      {"the same value changes nothing", "[S]\nk= same\n", "S", "k", "same", "[S]\nk= same\n"},
      {"a value with a line break is refused", "[S]\nk=1\n", "S", "k", "2\n[T]\nx=y", "[S]\nk=1\n"},
      {"mixed line ends each stay; CR LF is the usual one", "[S]\r\na=1\nb=2\r\n", "S", "c", "3",
       "[S]\r\na=1\nb=2\r\nc=3\r\n"},
      {"a repeated section: its first part takes a new key", "[S]\na=1\n[T]\n[s]\nb=2\n", "S", "c",
       "3", "[S]\na=1\nc=3\n[T]\n[s]\nb=2\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AfterSet(c.file, c.section, c.key, c.value), c.expected) << c.name;
  }
}

// The program writes the same keys again and again: each write changes the line it
// wrote before, a section it made takes its later keys, names without case.
TEST(IniText, RepeatedWritesChangeTheirOwnLines) {
  CIniText ini;
  ini.Parse("[S]\r\nk=0\r\n; kept\r\n[T]\r\nx=1");
  EXPECT_TRUE(ini.Set("S", "k", "1"));
  EXPECT_TRUE(ini.Set("s", "K", "2"));
  EXPECT_FALSE(ini.Set("S", "k", "2"));
  EXPECT_TRUE(ini.Set("New", "a", "1"));
  EXPECT_TRUE(ini.Set("NEW", "b", "2"));
  EXPECT_TRUE(ini.Set("new", "A", "3"));
  EXPECT_TRUE(ini.Set("T", "y", "4"));
  EXPECT_EQ(ini.Serialize(),
            "[S]\r\nk=2\r\n; kept\r\n[T]\r\nx=1\r\ny=4\r\n\r\n[New]\r\na=3\r\nb=2\r\n");
  EXPECT_EQ(ini.Get("new", "b"), "2");
  EXPECT_EQ(ini.Get("t", "Y"), "4");
  EXPECT_TRUE(ini.HasForeignLines());
  CIniText own;
  own.Parse("");
  own.Set("S", "k", "1");
  EXPECT_FALSE(own.HasForeignLines());
}

TEST(IniText, ReadsTheFirstValueOverEveryPartOfASection) {
  CIniText ini;
  ini.Parse("k=outside\n[S]\na = spaced value \t\n;b=comment\n[T]\nb=t\n[s]\nb=second\na=later\n");
  EXPECT_EQ(ini.Get("s", "A"), "spaced value");
  EXPECT_EQ(ini.Get("S", "b"), "second");
  EXPECT_EQ(ini.Get("T", "b"), "t");
  EXPECT_EQ(ini.Get("S", "k"), std::nullopt);  // a key before any section is no one's
  EXPECT_EQ(ini.Get("none", "a"), std::nullopt);
}

// A large hand-kept file: foreign lines, a NUL byte, CR LF ends, 20,000 sections. Only
// the values written change, each line else stays byte for byte.
TEST(IniText, ALargeFileChangesOnlyTheWrittenValues) {
  std::string file = "; kept\r\n[Settings]\r\nWindowPos=old\r\nnot a key\r\nbin\0ary\r\n"s;
  for (int i = 0; i < 20000; ++i) {
    file += "[Section" + std::to_string(i) + "]\r\nkey=" + std::to_string(i) + "\r\n=x\r\n\r\n";
  }
  CIniText ini;
  ini.Parse(file);
  EXPECT_EQ(ini.Get("section19999", "KEY"), "19999");
  ini.Set("Settings", "WindowPos", "new");
  ini.Set("Recent File List", "File1", "/tmp/a.txt");
  std::string expected = file;
  expected.replace(expected.find("WindowPos=old"), 13, "WindowPos=new");
  expected += "[Recent File List]\r\nFile1=/tmp/a.txt\r\n";
  EXPECT_EQ(ini.Serialize(), expected);
}

}  // namespace
