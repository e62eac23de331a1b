// SPDX-License-Identifier: GPL-3.0-or-later
// The lossless text of text windows: decode for display, and bytes back on save.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <random>

#include "platform/RawTextCodec.h"
#include "textdoc/TextBuffer.h"

using namespace std::string_literals;

namespace {

std::string Compose(const CTextBuffer& buffer) {
  QString reason;
  const auto bytes = buffer.Compose(reason);
  EXPECT_TRUE(bytes.has_value()) << reason.toStdString();
  return bytes.value_or("<refused>");
}

// Replaces line `line` (from 0) of the buffer's text by `text`.
void ReplaceLine(CTextBuffer& buffer, int line, const QString& text) {
  QTextCursor cursor(buffer.Document()->findBlockByNumber(line));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(text);
}

TEST(TextBufferTest, UneditedTextGivesBackEveryByte) {
  const std::string cases[] = {
      "",
      "one\r\ntwo\r\n",
      "one\ntwo\n",
      "no final end",
      "mixed\r\nends\nand\rmore\r\n\n",
      std::string("bad \x80\xA0\xFD\xFF \x85\x40 lead at end \x82", 21) + "\r\n\x82",
      "nul \0 and \x1A\x1C\x7F controls"s,  // the literal keeps its NUL
  };
  for (const std::string& bytes : cases) {
    QObject owner;
    CTextBuffer buffer(&owner);
    buffer.Load(bytes);
    EXPECT_FALSE(buffer.IsModified());
    EXPECT_EQ(Compose(buffer), bytes);
  }
}

TEST(TextBufferTest, ShowsTheDecodedText) {
  QObject owner;
  CTextBuffer buffer(&owner);
  buffer.Load("\x93\xFA\x96\x7B\r\nJ\x83\x8A\x81\x5B\x83\x4F\r\n");  // 日本 / Jリーグ
  EXPECT_EQ(buffer.Document()->toPlainText(), QString::fromUtf8("日本\nJリーグ\n"));
}

TEST(TextBufferTest, EditedTextKeepsUntouchedLinesAndTheFileLineEnds) {
  QObject owner;
  CTextBuffer buffer(&owner);
  // Mixed ends, an invalid byte on a line left alone, a duplicate code (0x8790, "≒"
  // of the NEC row; its standard code is 0x81E0) on a line left alone.
  buffer.Load("a\r\nb\x80\nc\x87\x90\r\nd\r\n");
  ReplaceLine(buffer, 0, QString::fromUtf8("あ"));
  QTextCursor end(buffer.Document());
  end.movePosition(QTextCursor::End);
  end.insertText("new\nlast");
  EXPECT_TRUE(buffer.IsModified());
  EXPECT_EQ(Compose(buffer), "\x82\xA0\r\nb\x80\nc\x87\x90\r\nd\r\nnew\r\nlast");
}

// Typed into line `line` at `column`.
void TypeAt(CTextBuffer& buffer, int line, int column, const QString& text) {
  QTextCursor cursor(buffer.Document()->findBlockByNumber(line));
  cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
  cursor.insertText(text);
}

// An edited line keeps its own line end and the bytes of the characters not touched
// (duplicate codes of the NEC and IBM rows included); only new lines and typed
// characters take the file's common end and the standard codes.
TEST(TextBufferTest, AnEditedLineKeepsItsLineEndAndItsUntouchedBytes) {
  const struct {
    std::string bytes;
    int line, column;
    const char* typed;  // UTF-8
    std::string saved;
  } cases[] = {
      {"first line LF\nsecond\r\nthird\r\n", 0, 5, "!", "first! line LF\nsecond\r\nthird\r\n"},
      {"a\rb\r\nc\r\n", 0, 1, "x", "ax\rb\r\nc\r\n"},
      {"a\r\nb\nc\n", 0, 1, "x", "ax\r\nb\nc\n"},
      {"last without end\nx\n", 1, 1, "y", "last without end\nxy\n"},
      // A line split in two: its first part keeps the end, the new second part takes
      // the common one.
      {"ab\ncd\r\nef\r\n", 0, 1, "\n", "a\nb\r\ncd\r\nef\r\n"},
      {"\x87\x90 NEC\r\n", 0, 0, "+", "+\x87\x90 NEC\r\n"},
      {"\xED\x40 NEC-selected IBM\r\n", 0, 1, "+", "\xED\x40+ NEC-selected IBM\r\n"},
      {"\xFA\x5C IBM\r\n", 0, 1, "+", "\xFA\x5C+ IBM\r\n"},
      {"\x87\x90\xED\x40\xFA\x5C\x80\n", 0, 2, "あ", "\x87\x90\xED\x40\x82\xA0\xFA\x5C\x80\n"},
      // A typed ≒ or 纊 takes the standard code beside the duplicate that was there.
      {"\x87\x90\xED\x40\n", 0, 1, "≒纊", "\x87\x90\x81\xE0\xFA\x5C\xED\x40\n"},
  };
  for (const auto& c : cases) {
    QObject owner;
    CTextBuffer buffer(&owner);
    buffer.Load(c.bytes);
    TypeAt(buffer, c.line, c.column, QString::fromUtf8(c.typed));
    EXPECT_EQ(Compose(buffer), c.saved) << c.bytes;
  }
}

TEST(TextBufferTest, InvalidBytesOnAnEditedLineSurvive) {
  QObject owner;
  CTextBuffer buffer(&owner);
  buffer.Load("x\xFF\x85\x40y\n");
  QTextCursor cursor(buffer.Document());
  cursor.insertText("+");
  EXPECT_EQ(Compose(buffer), "+x\xFF\x85\x40y\n");
}

TEST(TextBufferTest, LineSeparatorsAndWaveDashAreSavedAsTheFileExpects) {
  QObject owner;
  CTextBuffer buffer(&owner);
  buffer.Load("a\r\n");
  QTextCursor cursor(buffer.Document());
  cursor.insertText(QString("1") + QChar(QChar::LineSeparator) + QChar(0x301C));
  EXPECT_EQ(Compose(buffer),
            "1\r\n\x81\x60"
            "a\r\n");
}

TEST(TextBufferTest, CharacterWithoutCp932CodeRefusesTheSaveWithItsLine) {
  QObject owner;
  CTextBuffer buffer(&owner);
  buffer.Load("ok\nok\n");
  ReplaceLine(buffer, 1, QString::fromUtf8("x😀"));
  QString reason;
  EXPECT_FALSE(buffer.Compose(reason));
  EXPECT_TRUE(reason.contains(QString::fromUtf8("2 行目"))) << reason.toStdString();
  EXPECT_TRUE(reason.contains(QString::fromUtf8("😀"))) << reason.toStdString();
}

TEST(TextBufferTest, SavedBytesBecomeTheNewOriginal) {
  QObject owner;
  CTextBuffer buffer(&owner);
  buffer.Load("a\n");
  ReplaceLine(buffer, 0, "b");
  const std::string saved = Compose(buffer);
  buffer.MarkSaved(saved);
  EXPECT_FALSE(buffer.IsModified());
  EXPECT_EQ(Compose(buffer), "b\n");
}

TEST(RawTextCodecTest, RandomBytesEncodeBackExactly) {
  // Without the lead bytes of duplicate codes, every line must come back unchanged.
  std::mt19937 random(11);
  RawTextCodec codec;
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 24, '\0');
    for (char& c : bytes) {
      do c = static_cast<char>(random() % 256);
      while (c == '\n' || c == '\r' || c == '\x87' || c == '\xED' || c == '\xEE' || c == '\xFA');
    }
    std::string out;
    ASSERT_TRUE(codec.Encode(codec.Decode(bytes), out));
    ASSERT_EQ(out, bytes);
  }
}

TEST(RawTextCodecTest, EveryByteComesBackOrADuplicateCodeAsItsStandardCode) {
  RawTextCodec codec;
  for (int lead = 0x80; lead < 256; ++lead) {
    for (int trail = 0; trail < 256; ++trail) {
      if (trail == '\n' || trail == '\r') continue;
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      const QString text = codec.Decode(bytes);
      std::string out;
      ASSERT_TRUE(codec.Encode(text, out));
      if (out == bytes) continue;
      EXPECT_TRUE(lead == 0x87 || lead == 0xED || lead == 0xEE || lead == 0xFA)
          << lead << " " << trail;
      EXPECT_EQ(codec.Decode(out), text) << lead << " " << trail;
    }
  }
}

}  // namespace
