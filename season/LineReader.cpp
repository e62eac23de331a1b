// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/LineReader.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

ReadResult ReadAll(const std::string& path, std::string& bytes) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return {false, errno};
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  if (std::ferror(file.get())) return {false, errno != 0 ? errno : EIO};
  return {true, 0};
}

}  // namespace

std::vector<std::string> SplitPieces(std::string_view bytes) {
  std::vector<std::string> pieces;
  std::string piece;
  auto flush = [&] {
    const std::size_t nul = piece.find('\0');
    if (nul != std::string::npos) piece.resize(nul);
    pieces.push_back(std::move(piece));
    piece.clear();
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool crlf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
    if (crlf) ++i;  // text mode: CR LF reads as a single "\n"
    piece += bytes[i];
    if (bytes[i] == '\n' || piece.size() == kMaxPieceBytes) flush();
  }
  if (!piece.empty()) flush();
  return pieces;
}

ReadResult ReadPieces(const std::string& path, std::vector<std::string>& pieces) {
  std::string bytes;
  const ReadResult result = ReadAll(path, bytes);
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
