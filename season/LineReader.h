// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a data file the way the season loaders see it: text mode (CR LF becomes
// "\n"), in pieces of at most 254 bytes, each piece handled as a line of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "season/ByteSource.h"

constexpr std::size_t kMaxPieceBytes = 254;

// Fills `pieces` with the lines of the file `source` gives for `path`, each ending in "\n" unless
// it was cut at 254 bytes or is the last line of a file without a final line end. A piece ends at
// its first NUL byte, as a C string does. A read error after a successful open fails the whole
// file.
ReadResult ReadPieces(const std::string& path, std::vector<std::string>& pieces,
                      const IByteSource& source = DataFiles());

// Cuts raw file bytes into pieces as ReadPieces does.
std::vector<std::string> SplitPieces(std::string_view bytes);

enum class LineKind { kBlank, kComment, kMarker, kData };

// Blank: exactly one byte long; comment: starts with "//"; marker: starts with "[*]"
// (only where `markers` is true); anything else is a data line.
LineKind ClassifyLine(std::string_view line, bool markers);

// Number of "[*]" marker lines.
std::size_t CountMarkers(const std::vector<std::string>& pieces);

// The round blocks of a match or toto file: calls startBlock(a) at the a-th marker
// and dataLine(line) for each data line after it. Lines before the first marker,
// and every line from marker `maxBlocks` on, are ignored.
template <typename StartBlock, typename DataLine>
void ForEachBlockLine(const std::vector<std::string>& pieces, std::size_t maxBlocks,
                      StartBlock startBlock, DataLine dataLine) {
  std::size_t blocks = 0;
  for (const std::string& line : pieces) {
    const LineKind kind = ClassifyLine(line, true);
    if (kind == LineKind::kMarker) {
      if (blocks == maxBlocks) return;
      startBlock(blocks++);
    } else if (kind == LineKind::kData && blocks > 0) {
      dataLine(line);
    }
  }
}
