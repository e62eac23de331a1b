// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdoc/RawText.h"

#include <array>

// Splits file bytes into lines without changing them and joins an edited list of lines back into
// file bytes. The constructor records a span and line end per line and picks the dominant end;
// Compose() then draws on both, copying original bytes for kept lines and choosing an end for each
// line but the last. Spans hold offsets rather than views, so they stay right when a RawText is
// copied or moved.
std::string_view LineEndBytes(LineEnd end) {
  switch (end) {
    case LineEnd::Lf:
      return "\n";
    case LineEnd::CrLf:
      return "\r\n";
    case LineEnd::Cr:
      return "\r";
    case LineEnd::None:
      break;
  }
  return "";
}

RawText::RawText(std::string bytes) : m_bytes(std::move(bytes)) {
  std::array<std::size_t, 4> counts{};
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < m_bytes.size(); ++pos) {
    const char c = m_bytes[pos];
    if (c != '\n' && c != '\r') continue;
    LineEnd end = c == '\n' ? LineEnd::Lf : LineEnd::Cr;
    std::size_t next = pos + 1;
    // A CR LF pair is one line end: "a\r\nb" gives the spans (0, 1) and (3, 1), not an empty line
    // between them.
    if (c == '\r' && next < m_bytes.size() && m_bytes[next] == '\n') {
      end = LineEnd::CrLf;
      ++next;
    }
    m_lines.push_back({start, pos - start, end});
    ++counts[static_cast<std::size_t>(end)];
    start = next;
    // The loop's ++pos then lands on next.
    pos = next - 1;
  }
  // Added even when nothing follows the last line end, so an empty text has one empty line.
  m_lines.push_back({start, m_bytes.size() - start, LineEnd::None});

  // Checked in this order, so that a tie goes to CR LF, then LF.
  std::size_t best = 0;
  for (LineEnd end : {LineEnd::CrLf, LineEnd::Lf, LineEnd::Cr}) {
    if (counts[static_cast<std::size_t>(end)] > best) {
      best = counts[static_cast<std::size_t>(end)];
      m_dominant = end;
    }
  }
}

// The view points into m_bytes and ends with this object or its next assignment. The index is not
// checked.
std::string_view RawText::Line(std::size_t index) const {
  const Span& span = m_lines[index];
  return std::string_view(m_bytes).substr(span.offset, span.length);
}

std::string RawText::Compose(const std::vector<EditedLine>& lines) const {
  const auto original = [this](std::ptrdiff_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < LineCount();
  };
  std::string out;
  out.reserve(m_bytes.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const EditedLine& line = lines[i];
    const bool kept = original(line.keptFrom);
    out += kept ? Line(static_cast<std::size_t>(line.keptFrom)) : std::string_view(line.bytes);
    // The line's own end, unless it had none (it was the last line).
    const std::ptrdiff_t from = kept ? line.keptFrom : line.editedFrom;
    const LineEnd own = original(from) ? End(static_cast<std::size_t>(from)) : LineEnd::None;
    // A former last line that now has a successor takes the dominant end: adding c to "a\nb" gives
    // "a\nb\nc". Whichever line is now last loses its end.
    if (i + 1 < lines.size()) out += LineEndBytes(own != LineEnd::None ? own : m_dominant);
  }
  return out;
}
