// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a text file split into lines, with each line's own line end, so that
// a save can put back every line the user left alone exactly as it was read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class LineEnd { None, Lf, CrLf, Cr };

// "\n", "\r\n", "\r" or "" for LineEnd::None.
std::string_view LineEndBytes(LineEnd end);

// One line of the text to write: the original line `keptFrom` unchanged, or, when
// `keptFrom` is negative, new `bytes`: an edit of the original line `editedFrom`, whose
// line end it keeps, or a new line when that is negative too.
struct EditedLine {
  std::ptrdiff_t keptFrom = -1;
  std::string bytes;
  std::ptrdiff_t editedFrom = -1;
};

class RawText {
 public:
  // Files with no line end at all take this style when lines are added.
  static constexpr LineEnd kDefaultLineEnd = LineEnd::Lf;

  RawText() : RawText(std::string()) {}
  explicit RawText(std::string bytes);

  const std::string& Bytes() const { return m_bytes; }
  // A text of n line ends has n + 1 lines; the last has LineEnd::None.
  std::size_t LineCount() const { return m_lines.size(); }
  std::string_view Line(std::size_t index) const;
  LineEnd End(std::size_t index) const { return m_lines[index].end; }
  // The most frequent line end (CR LF wins a tie), or kDefaultLineEnd.
  LineEnd Dominant() const { return m_dominant; }

  // The file text for `lines`: kept lines keep their bytes and their line end, edited
  // lines their line end, new lines take the dominant end, and the last line ends
  // without one.
  std::string Compose(const std::vector<EditedLine>& lines) const;

 private:
  struct Span {
    std::size_t offset;
    std::size_t length;
    LineEnd end;
  };
  std::string m_bytes;
  std::vector<Span> m_lines;
  LineEnd m_dominant = kDefaultLineEnd;
};
