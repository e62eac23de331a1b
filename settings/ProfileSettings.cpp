// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileSettings.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "settings/IniFile.h"
#include "settings/StartFolders.h"

CProfileSettings g_profileSettings;

std::string CaptureBaseDir() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (buffer.size() > (1u << 20)) return ".";
    buffer.resize(buffer.size() * 2);
  }
  std::string dir(buffer.data());
#if defined(_WIN32) || defined(__APPLE__)
  // Case is not significant there, and the stored paths compare alike.
  for (char& c : dir) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
#endif
  return dir;
}

namespace {

std::string InFolder(const std::string& dir, const std::string& name) {
  const bool endsInSeparator = !dir.empty() && dir.back() == '/';
  return dir + (endsInSeparator ? "" : "/") + name;
}

// Whether a new file can be created in `dir`, as the atomic rewrite of the settings
// file needs: tried with a file of our own, removed at once.
bool CanCreateFileIn(const std::string& dir) {
  const std::string probe = InFolder(dir, ".kelvora-probe-" + std::to_string(getpid()));
  std::FILE* file = std::fopen(probe.c_str(), "wx");
  if (!file) return false;
  std::fclose(file);
  std::remove(probe.c_str());
  return true;
}

}  // namespace

int CProfileSettings::InitProfilePath(const StartFolders& folders,
                                      const std::string& executableBaseName) {
  SetFolders(folders.base, folders.settings, executableBaseName, folders.settingsFallback);
  RemoveStaleTemporaryFiles(m_profilePath);
  return 0;
}

void CProfileSettings::SetBaseDir(std::string baseDir, const std::string& executableBaseName,
                                  const std::string& fallbackDir) {
  const std::string settingsDir = baseDir;
  SetFolders(std::move(baseDir), settingsDir, executableBaseName, fallbackDir);
}

void CProfileSettings::SetFolders(std::string baseDir, const std::string& settingsDir,
                                  const std::string& executableBaseName,
                                  const std::string& fallbackDir) {
  m_baseDir = std::move(baseDir);
  std::string dir = settingsDir;
  if (!fallbackDir.empty() && !CanCreateFileIn(dir)) dir = fallbackDir;
  if (dir != m_baseDir) {
    std::error_code ignored;  // a folder that cannot be made fails the writes, as before
    std::filesystem::create_directories(dir, ignored);
  }
  m_profilePath = InFolder(dir, executableBaseName + ".INI");
  m_loaded = false;
  m_pending.clear();
}

int CProfileSettings::GetEasyHelpView() const {
  return GetProfileInt("Settings", "EasyHelpView", 1);
}

int CProfileSettings::SetEasyHelpView(int value) {
  return WriteProfileInt("Settings", "EasyHelpView", value) ? 1 : 0;
}

bool CProfileSettings::ReadFile(std::string& bytes, FileStamp& stamp, ReadOutcome& outcome) const {
  outcome = ReadWholeFile(m_profilePath, bytes, stamp);
  // Found empty or ending inside a line while the kept text has lines of others: the
  // file may be in the middle of a rewrite by another program (truncated, then
  // written). Read again after a pause, a few times: a file emptied on purpose costs
  // those pauses once, and its times cannot tell one truncation from the next.
  const auto cutShort = [&] {
    return outcome != ReadOutcome::kUnreadable && (bytes.empty() || bytes.back() != '\n');
  };
  const bool foreign = m_loaded && m_ini.HasForeignLines();
  for (int reads = 0; foreign && reads < kMaxRereads && cutShort(); ++reads) {
    std::this_thread::sleep_for(kRereadPause);
    outcome = ReadWholeFile(m_profilePath, bytes, stamp);
  }
  return !foreign || !cutShort();
}

bool CProfileSettings::Refresh(bool force) const {
  if (!force && m_loaded && !m_recent && StampOf(m_profilePath) == m_stamp) return m_readable;
  std::string bytes;
  FileStamp stamp;
  ReadOutcome outcome;
  if (!ReadFile(bytes, stamp, outcome)) return false;
  const std::size_t hash = std::hash<std::string>{}(bytes);
  const bool same = !force && m_loaded && stamp == m_stamp && hash == m_hash;
  m_stamp = stamp;
  m_recent = IsRecent(stamp);
  if (same) return m_readable;
  m_hash = hash;
  m_ini.Parse(bytes);
  m_loaded = true;
  m_readable = outcome != ReadOutcome::kUnreadable;
  // Values of an open batch go onto the file as it is now.
  m_dirty = false;
  for (const ProfileValue& entry : m_pending) {
    m_dirty |= m_ini.Set(entry.section, entry.key, entry.value);
  }
  return m_readable;
}

bool CProfileSettings::ChangedSinceRead() const {
  std::string bytes;
  FileStamp stamp;
  ReadWholeFile(m_profilePath, bytes, stamp);
  return !(stamp == m_stamp) || std::hash<std::string>{}(bytes) != m_hash;
}

std::string CProfileSettings::GetProfileString(const std::string& section, const std::string& key,
                                               const std::string& defaultValue) const {
  Refresh();
  return m_ini.Get(section, key).value_or(defaultValue);
}

int CProfileSettings::GetProfileInt(const std::string& section, const std::string& key,
                                    int defaultValue) const {
  Refresh();
  const auto value = m_ini.Get(section, key);
  return value ? ProfileTextToInt(*value) : defaultValue;
}

bool CProfileSettings::WriteProfileString(const std::string& section, const std::string& key,
                                          const std::string& value) {
  return WriteProfileStrings({{section, key, value}});
}

bool CProfileSettings::WriteProfileInt(const std::string& section, const std::string& key,
                                       int value) {
  return WriteProfileString(section, key, std::to_string(value));
}

bool CProfileSettings::WriteProfileStrings(const std::vector<ProfileValue>& values) {
  // A file that exists but cannot be read is never overwritten with a partial copy.
  // Later writes of a batch leave the check to Flush, which makes it again anyway.
  if (m_profilePath.empty() || (m_pending.empty() && !Refresh())) return false;
  for (const ProfileValue& entry : values) {
    m_pending.push_back(entry);
    m_dirty |= m_ini.Set(entry.section, entry.key, entry.value);
  }
  return m_batchDepth > 0 || Flush();
}

bool CProfileSettings::Flush() {
  // A hand edit made since the file was read survives: Refresh parses it again and
  // puts the pending values onto it. The same is done when the file changed while
  // the new text was being written, seen just before it replaces the file.
  bool ok = Refresh();
  for (int merges = 0; ok && m_dirty; ++merges) {
    const std::string bytes = m_ini.Serialize();
    bool changed = false;
    if (WriteFileAtomically(m_profilePath, bytes, [&] {
          changed = merges < kMaxMerges && ChangedSinceRead();
          return !changed;
        })) {
      ++m_rewrites;
      m_stamp = StampOf(m_profilePath);
      m_recent = IsRecent(m_stamp);
      m_hash = std::hash<std::string>{}(bytes);
      m_dirty = false;
      break;
    }
    if (!changed) {
      m_loaded = false;  // what the file holds is what counts
      ok = false;
      break;
    }
    ok = Refresh(true);
  }
  m_pending.clear();
  m_dirty = false;
  return ok;
}
