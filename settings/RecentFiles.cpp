// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RecentFiles.h"

#include <algorithm>

namespace {
// The recent-file list is one vector that Add keeps free of empty and duplicate paths, newest
// first; Load rebuilds it through Add, and both Load and Save reach the stored keys through the
// caller's functions.
std::string EntryKey(std::size_t index) { return "File" + std::to_string(index + 1); }
}  // namespace

void CRecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  Remove(path);
  m_entries.insert(m_entries.begin(), path);
  if (m_entries.size() > kMaxEntries) m_entries.resize(kMaxEntries);
}

void CRecentFileList::Remove(const std::string& path) {
  m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), path), m_entries.end());
}

// Going through Add applies its rules to stored text too: File1=A, File2=B, File3=A and an empty
// File4 load as A, B.
void CRecentFileList::Load(const std::function<std::string(const std::string&)>& read) {
  m_entries.clear();
  // Read oldest first, so that duplicates in a hand-edited file keep their newest place.
  for (std::size_t i = kMaxEntries; i-- > 0;) Add(read(EntryKey(i)));
}

void CRecentFileList::Save(
    const std::function<void(const std::string&, const std::string&)>& write) const {
  // Every slot is written, unused ones as empty strings, so that a shortened list leaves no old
  // path behind.
  for (std::size_t i = 0; i < kMaxEntries; ++i) {
    write(EntryKey(i), i < m_entries.size() ? m_entries[i] : std::string());
  }
}
