// SPDX-License-Identifier: GPL-3.0-or-later
// The recent-file list of the File menu: the four files opened or saved last, the
// latest first, each once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class CRecentFileList {
 public:
  static constexpr std::size_t kMaxEntries = 4;
  static constexpr const char* kSection = "Recent File List";

  // Puts `path` at the head, dropping an older entry of the same path and the
  // oldest entry beyond kMaxEntries. An empty path changes nothing.
  void Add(const std::string& path);
  void Remove(const std::string& path);
  const std::vector<std::string>& Entries() const { return m_entries; }

  // Settings keys "File1" to "File4" of kSection; `read` gives "" for a missing key.
  void Load(const std::function<std::string(const std::string& key)>& read);
  void Save(
      const std::function<void(const std::string& key, const std::string& value)>& write) const;

 private:
  std::vector<std::string> m_entries;
};
