// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/LineReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Turns a file's bytes into line pieces and sorts them by kind. SplitPieces first shrinks line
// ends, then records each piece as an offset and size into the one text, which it moves into the
// result last.
Pieces SplitPieces(std::string bytes) {
  // Text mode: CR LF reads as a single "\n", compacted in place.
  std::size_t to = 0;
  for (std::size_t from = 0; from < bytes.size();) {
    const std::size_t crlf = std::min(bytes.find("\r\n", from), bytes.size());
    // Source and target can overlap once a CR has been dropped, hence memmove; `to` never passes
    // `from`.
    std::memmove(bytes.data() + to, bytes.data() + from, crlf - from);
    to += crlf - from;
    if (crlf == bytes.size()) break;
    bytes[to++] = '\n';
    from = crlf + 2;
  }
  bytes.resize(to);
  Pieces pieces;
  for (std::size_t from = 0; from < bytes.size();) {
    // A line of 300 bytes becomes pieces of 254 and 46 bytes, and the second is classified by its
    // own first bytes.
    const std::string_view head = std::string_view(bytes).substr(from, kMaxPieceBytes);
    const std::size_t lineEnd = head.find('\n');
    const std::size_t length = lineEnd == std::string_view::npos ? head.size() : lineEnd + 1;
    // A NUL shortens only the view; `from` still moves on by the full length, so the bytes after
    // the NUL are skipped.
    const std::size_t kept = std::min(length, head.find('\0'));
    pieces.m_spans.push_back({static_cast<uint32_t>(from), static_cast<uint32_t>(kept)});
    from += length;
  }
  pieces.m_text = std::move(bytes);
  return pieces;
}

ReadResult ReadPieces(const std::string& path, Pieces& pieces, const IByteSource& source) {
  std::string bytes;
  const ReadResult result = source.Read(path, bytes);
  // A failed read also clears whatever the caller's `pieces` held before.
  pieces = result.ok ? SplitPieces(std::move(bytes)) : Pieces{};
  return result;
}

LineKind ClassifyLine(std::string_view line, bool markers) {
  // An empty piece, one that began with a NUL, is not blank by this test and ends up as data.
  if (line.size() == 1) return LineKind::kBlank;
  if (line.starts_with("//")) return LineKind::kComment;
  if (markers && line.starts_with("[*]")) return LineKind::kMarker;
  return LineKind::kData;
}

std::size_t CountMarkers(const Pieces& pieces) {
  std::size_t markers = 0;
  for (const std::string_view line : pieces)
    markers += ClassifyLine(line, true) == LineKind::kMarker;
  return markers;
}
