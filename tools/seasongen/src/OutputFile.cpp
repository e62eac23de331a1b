// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include <fstream>
#include <stdexcept>

#include "record/StoredText.h"

namespace {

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

void WriteCp932File(const std::filesystem::path& path, const std::string& utf8Text) {
  WriteBytes(path, StoredCp932Text(path.string(), utf8Text));
}

void WriteUtf8File(const std::filesystem::path& path, const std::string& utf8Text) {
  WriteBytes(path, utf8Text);
}
