// SPDX-License-Identifier: GPL-3.0-or-later
// Lossless CP932 for text windows: every byte that does not decode is shown as a
// private-use character U+F700 + byte, and written back as that byte.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/Cp932.h"

class RawTextCodec {
 public:
  static constexpr char16_t kRawByteBase = 0xF700;  // U+F700..U+F7FF: no CP932 code maps here

  static bool IsRawByte(QChar c) {
    return c.unicode() >= kRawByteBase && c.unicode() <= kRawByteBase + 0xFF;
  }

  // One line (no CR or LF in it).
  QString Decode(std::string_view bytes);
  // Appends the bytes of `text` to `out`; false when a character has no CP932 code,
  // and then `bad` is the first such character.
  bool Encode(const QString& text, std::string& out, QString* bad = nullptr);

 private:
  bool DecodesAlone(std::string_view unit, const QString& text);
  QString FirstUnencodable(const QString& text);

  Cp932Converter m_converter;
  std::string m_scratch;
};

// The reason a save stops at a character with no Shift-JIS code: "<where>の文字「<bad>」
// は Shift-JIS で保存できません。", `where` saying where it stands ("3 行目").
QString NoShiftJisCodeText(const QString& where, const QString& bad);
