// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileSettings.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "settings/IniFile.h"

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

int CProfileSettings::InitProfilePath(const std::string& executableBaseName,
                                      const std::string& fallbackDir) {
  SetBaseDir(CaptureBaseDir(), executableBaseName, fallbackDir);
  return 0;
}

void CProfileSettings::SetBaseDir(std::string baseDir, const std::string& executableBaseName,
                                  const std::string& fallbackDir) {
  m_baseDir = std::move(baseDir);
  std::string settingsDir = m_baseDir;
  if (!fallbackDir.empty() && !CanCreateFileIn(m_baseDir)) {
    std::error_code ignored;  // a folder that cannot be made fails the writes, as before
    std::filesystem::create_directories(fallbackDir, ignored);
    settingsDir = fallbackDir;
  }
  m_profilePath = InFolder(settingsDir, executableBaseName + ".INI");
}

int CProfileSettings::GetEasyHelpView() const {
  return GetProfileInt("Settings", "EasyHelpView", 1);
}

int CProfileSettings::SetEasyHelpView(int value) {
  return WriteProfileInt("Settings", "EasyHelpView", value) ? 1 : 0;
}

std::string CProfileSettings::GetProfileString(const std::string& section, const std::string& key,
                                               const std::string& defaultValue) const {
  CIniText ini;
  LoadIniFile(m_profilePath, ini);
  return ini.Get(section, key).value_or(defaultValue);
}

int CProfileSettings::GetProfileInt(const std::string& section, const std::string& key,
                                    int defaultValue) const {
  CIniText ini;
  LoadIniFile(m_profilePath, ini);
  const auto value = ini.Get(section, key);
  return value ? ProfileTextToInt(*value) : defaultValue;
}

bool CProfileSettings::WriteProfileString(const std::string& section, const std::string& key,
                                          const std::string& value) {
  return WriteProfileStrings({{section, key, value}});
}

bool CProfileSettings::WriteProfileStrings(const std::vector<ProfileValue>& values) {
  // A file that exists but cannot be read is never overwritten with a partial copy.
  CIniText ini;
  if (m_profilePath.empty() || !LoadIniFile(m_profilePath, ini)) return false;
  for (const ProfileValue& entry : values) ini.Set(entry.section, entry.key, entry.value);
  return WriteFileAtomically(m_profilePath, ini.Serialize());
}

bool CProfileSettings::WriteProfileInt(const std::string& section, const std::string& key,
                                       int value) {
  return WriteProfileString(section, key, std::to_string(value));
}
