// The base folder (captured once at start-up) and the settings file in it.
#pragma once

#include <string>

class CProfileSettings {
 public:
  // Captures the working directory as the base folder and names the settings file
  // "<base folder>/<executableBaseName>.INI". Returns 0.
  int InitProfilePath(const std::string& executableBaseName = "kelvora");

  // The folder every data and help path is built from; no separator at its end.
  const std::string& GetBaseDir() const { return m_baseDir; }
  const std::string& GetProfilePath() const { return m_profilePath; }

  // "Settings"/"EasyHelpView": not 0 shows the help browser at start; default 1.
  int GetEasyHelpView() const;
  int SetEasyHelpView(int value);

  // For tests and tools: use `baseDir` instead of the working directory.
  void SetBaseDir(std::string baseDir, const std::string& executableBaseName = "kelvora");

 private:
  std::string m_baseDir;
  std::string m_profilePath;
  int m_easyHelpView = 1;  // interim, until the settings file is read and written
};

extern CProfileSettings g_profileSettings;

// The working directory as the program uses it as base folder: on a file system
// that ignores case its ASCII letters are lower-cased, elsewhere it is kept as is.
std::string CaptureBaseDir();
