// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include <fstream>
#include <stdexcept>

#include "text/Utf8.h"

namespace {

// The readers take a line and its "\n" in at most 254 bytes.
constexpr std::size_t kMaxLineBytes = 253;

// Writes beside the target and renames, so a failed run never leaves half a file.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path);
}

}  // namespace

std::string StrictCp932(const std::string& utf8) {
  std::string cp932 = Utf8ToCp932(utf8);
  if (Cp932ToUtf8(cp932) != utf8) {
    throw std::runtime_error("a character has no CP932 code in: " + utf8.substr(0, 200));
  }
  return cp932;
}

void WriteCp932File(const std::filesystem::path& path, const std::string& utf8Text) {
  const std::string bytes = StrictCp932(utf8Text);
  std::string stored;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    if (i - lineStart > kMaxLineBytes) {
      throw std::runtime_error(path.string() + ": a line of " + std::to_string(i - lineStart) +
                               " bytes is too long");
    }
    stored.append(bytes, lineStart, i - lineStart).append("\r\n");
    lineStart = i + 1;
  }
  if (lineStart != bytes.size()) throw std::runtime_error(path.string() + ": no final line end");
  WriteBytes(path, stored);
}

void WriteUtf8File(const std::filesystem::path& path, const std::string& utf8Text) {
  WriteBytes(path, utf8Text);
}
