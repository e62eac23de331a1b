// SPDX-License-Identifier: GPL-3.0-or-later
// Files held in memory for the loaders: a path not put in is missing (ENOENT).
#pragma once

#include <cerrno>
#include <map>
#include <string>

#include "season/ByteSource.h"

class MemoryFiles final : public IByteSource {
 public:
  void Put(const std::string& path, std::string bytes) { m_files[path] = std::move(bytes); }

  ReadResult Read(const std::string& path, std::string& bytes) const override {
    const auto found = m_files.find(path);
    if (found == m_files.end()) return {false, ENOENT};
    bytes = found->second;
    return {true, 0};
  }

 private:
  std::map<std::string, std::string> m_files;
};
