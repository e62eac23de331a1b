/*
 * Holds the base folder and the settings file path in one global object. InitProfilePath takes the
 * working directory from CaptureBaseDir and passes it to SetBaseDir, which derives the path, so
 * both strings are empty until one of the two has run.
 */
#include "shell/ProfileSettings.h"

#include <unistd.h>

#include <vector>

CProfileSettings g_profileSettings;

std::string CaptureBaseDir() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    // getcwd fails for other reasons than a short buffer too, so doubling ends after a try with 2
    // MiB.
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

int CProfileSettings::InitProfilePath(const std::string& executableBaseName) {
  SetBaseDir(CaptureBaseDir(), executableBaseName);
  return 0;
}

void CProfileSettings::SetBaseDir(std::string baseDir, const std::string& executableBaseName) {
  m_baseDir = std::move(baseDir);
  const bool endsInSeparator = !m_baseDir.empty() && m_baseDir.back() == '/';
  m_profilePath = m_baseDir + (endsInSeparator ? "" : "/") + executableBaseName + ".INI";
}

int CProfileSettings::GetEasyHelpView() const { return m_easyHelpView; }

int CProfileSettings::SetEasyHelpView(int value) {
  m_easyHelpView = value;
  return 1;
}
