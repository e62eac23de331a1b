// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/LineReader.h"

#include <algorithm>

std::vector<std::string> SplitPieces(std::string_view bytes) {
  // Text mode: CR LF reads as a single "\n".
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t from = 0; from < bytes.size();) {
    const std::size_t crlf = std::min(bytes.find("\r\n", from), bytes.size());
    text.append(bytes.substr(from, crlf - from));
    if (crlf == bytes.size()) break;
    text += '\n';
    from = crlf + 2;
  }
  std::vector<std::string> pieces;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view head = rest.substr(0, kMaxPieceBytes);
    const std::size_t lineEnd = head.find('\n');
    const std::size_t length = lineEnd == std::string_view::npos ? head.size() : lineEnd + 1;
    pieces.emplace_back(head.substr(0, std::min(length, head.find('\0'))));
    rest.remove_prefix(length);
  }
  return pieces;
}

ReadResult ReadPieces(const std::string& path, std::vector<std::string>& pieces,
                      const IByteSource& source) {
  std::string bytes;
  const ReadResult result = source.Read(path, bytes);
  pieces = result.ok ? SplitPieces(bytes) : std::vector<std::string>{};
  return result;
}

LineKind ClassifyLine(std::string_view line, bool markers) {
  if (line.size() == 1) return LineKind::kBlank;
  if (line.starts_with("//")) return LineKind::kComment;
  if (markers && line.starts_with("[*]")) return LineKind::kMarker;
  return LineKind::kData;
}

std::size_t CountMarkers(const std::vector<std::string>& pieces) {
  std::size_t markers = 0;
  for (const std::string& line : pieces) markers += ClassifyLine(line, true) == LineKind::kMarker;
  return markers;
}
