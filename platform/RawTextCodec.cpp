// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RawTextCodec.h"

#include "text/ShiftJis.h"

QString RawTextCodec::Decode(std::string_view bytes) {
  // Nearly every line decodes and encodes back unchanged as a whole: the fast path.
  const QString whole = m_converter.Decode(bytes);
  m_scratch.clear();
  if (m_converter.Encode(whole, m_scratch) && m_scratch == bytes) return whole;

  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::string_view unit = bytes.substr(pos, sjis::CharLength(bytes, pos));
    const QString decoded = m_converter.Decode(unit);
    if (DecodesAlone(unit, decoded)) {
      text += decoded;
      pos += unit.size();
    } else {
      // Only the first byte is taken: the next one may start a valid character.
      text += QChar(static_cast<char16_t>(kRawByteBase + static_cast<unsigned char>(bytes[pos])));
      ++pos;
    }
  }
  return text;
}

// A unit is a character when it decodes to one character that encodes back to it, or,
// for a double-byte unit, to one character of another code (the duplicates of the
// NEC and IBM rows, written with their standard code once the line is edited).
bool RawTextCodec::DecodesAlone(std::string_view unit, const QString& text) {
  if (text.size() != 1 || IsRawByte(text[0])) return false;
  m_scratch.clear();
  if (!m_converter.Encode(text, m_scratch)) return false;
  if (m_scratch == unit) return true;
  return unit.size() == 2 && text[0] != QChar(0xFFFD) && text[0] != QChar(0x001A);
}

QString RawTextCodec::FirstUnencodable(const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    std::string probe;
    if (!m_converter.Encode(character, probe)) return character;
    i += length;
  }
  return {};
}

bool RawTextCodec::Encode(const QString& text, std::string& out, QString* bad) {
  bool ok = true;
  qsizetype runStart = 0;
  const auto flush = [&](qsizetype end) {
    const QString run = text.mid(runStart, end - runStart);
    if (run.isEmpty() || m_converter.Encode(run, out)) return;
    if (ok && bad) *bad = FirstUnencodable(run);
    ok = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsRawByte(text[i])) continue;
    flush(i);
    out += static_cast<char>(text[i].unicode() - kRawByteBase);
    runStart = i + 1;
  }
  flush(text.size());
  return ok;
}

QString NoShiftJisCodeText(const QString& where, const QString& bad) {
  return QString::fromUtf8("%1の文字「%2」は Shift-JIS で保存できません。").arg(where, bad);
}
