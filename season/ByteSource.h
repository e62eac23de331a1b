// SPDX-License-Identifier: GPL-3.0-or-later
// Where the loaders take a file's bytes from: the file system, or memory (tests and
// fuzzing feed the same parsers without touching the disk).
#pragma once

#include <cstdint>
#include <string>

// Data files are far smaller; a larger one is refused before it fills the memory.
constexpr std::uintmax_t kMaxDataFileBytes = 16 * 1024 * 1024;

struct ReadResult {
  bool ok = false;
  int error = 0;            // errno of the failed open or read; EFBIG when too large
  std::uintmax_t size = 0;  // the size seen of a file refused as too large
};

class IByteSource {
 public:
  virtual ~IByteSource() = default;
  // Replaces `bytes` by the whole file at `path`.
  virtual ReadResult Read(const std::string& path, std::string& bytes) const = 0;
};

// The file system, with files of at most kMaxDataFileBytes.
const IByteSource& DataFiles();
