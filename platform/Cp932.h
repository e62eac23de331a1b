// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where Shift-JIS (code page 932) bytes meet Qt strings.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#include <string>
#include <string_view>

// Decodes a whole text; invalid bytes become U+001A (Qt/ICU behaviour).
QString FromCp932(std::string_view bytes);

// Encodes a program text (or typed text) to CP932. U+301C WAVE DASH, which Linux
// input methods type, is sent as U+FF5E first, as Windows does.
std::string ToCp932(const QString& text);

// Reusable converters for many small texts (opening a converter per text is slow).
class Cp932Converter {
 public:
  Cp932Converter();
  Cp932Converter(const Cp932Converter&) = delete;
  Cp932Converter& operator=(const Cp932Converter&) = delete;
  // Like FromCp932.
  QString Decode(std::string_view bytes);
  // Appends the bytes of `text` to `out`, like ToCp932. False when a character has no
  // CP932 code (a substitute byte pair is written for it).
  bool Encode(const QString& text, std::string& out);

 private:
  QStringDecoder m_decoder;
  std::optional<QStringEncoder> m_encoder;
};
