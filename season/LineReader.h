// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a data file the way the season loaders see it: text mode (CR LF becomes
// "\n"), in pieces of at most 254 bytes, each piece handled as a line of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "season/ByteSource.h"

constexpr std::size_t kMaxPieceBytes = 254;

// The pieces of one file, each a view of the file's text held once: a file costs one
// allocation, not one per line.
class Pieces {
 public:
  class Iterator {
   public:
    Iterator(const Pieces& pieces, std::size_t k) : m_pieces(&pieces), m_k(k) {}
    std::string_view operator*() const { return (*m_pieces)[m_k]; }
    Iterator& operator++() {
      ++m_k;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const Pieces* m_pieces;
    std::size_t m_k;
  };

  std::size_t size() const { return m_spans.size(); }
  bool empty() const { return m_spans.empty(); }
  std::string_view operator[](std::size_t k) const {
    return std::string_view(m_text).substr(m_spans[k].from, m_spans[k].size);
  }
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size()}; }

 private:
  friend Pieces SplitPieces(std::string bytes);
  // Offsets, not views: a moved short string moves its bytes.
  struct Span {
    uint32_t from;
    uint32_t size;
  };
  std::string m_text;
  std::vector<Span> m_spans;
};

// Fills `pieces` with the lines of the file `source` gives for `path`, each ending in "\n" unless
// it was cut at 254 bytes or is the last line of a file without a final line end. A piece ends at
// its first NUL byte, as a C string does. A read error after a successful open fails the whole
// file.
ReadResult ReadPieces(const std::string& path, Pieces& pieces,
                      const IByteSource& source = DataFiles());

// Cuts raw file bytes into pieces as ReadPieces does. Files stay below 4 GiB
// (kMaxDataFileBytes).
Pieces SplitPieces(std::string bytes);

enum class LineKind { kBlank, kComment, kMarker, kData };

// Blank: exactly one byte long; comment: starts with "//"; marker: starts with "[*]"
// (only where `markers` is true); anything else is a data line.
LineKind ClassifyLine(std::string_view line, bool markers);

// Number of "[*]" marker lines.
std::size_t CountMarkers(const Pieces& pieces);

// The round blocks of a match or toto file: calls startBlock(a) at the a-th marker
// and dataLine(line) for each data line after it. Lines before the first marker,
// and every line from marker `maxBlocks` on, are ignored.
template <typename StartBlock, typename DataLine>
void ForEachBlockLine(const Pieces& pieces, std::size_t maxBlocks, StartBlock startBlock,
                      DataLine dataLine) {
  std::size_t blocks = 0;
  for (const std::string_view line : pieces) {
    const LineKind kind = ClassifyLine(line, true);
    if (kind == LineKind::kMarker) {
      if (blocks == maxBlocks) return;
      startBlock(blocks++);
    } else if (kind == LineKind::kData && blocks > 0) {
      dataLine(line);
    }
  }
}
