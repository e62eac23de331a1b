// SPDX-License-Identifier: GPL-3.0-or-later
// The base folder (captured once at start-up) and the settings file in it.
//
// Profile access for every helper: GetProfileString/GetProfileInt read the settings
// file at each call (nothing is cached), WriteProfileString/WriteProfileInt change
// one key and rewrite the file atomically, keeping everything else in it. A write
// that fails (unwritable folder or file, unreadable file) returns false and changes
// nothing; the program goes on with what it has.
#pragma once

#include <string>
#include <vector>

class CProfileSettings {
 public:
  // Captures the working directory as the base folder and names the settings file
  // "<base folder>/<executableBaseName>.INI" (see SetBaseDir for `fallbackDir`).
  // Returns 0.
  int InitProfilePath(const std::string& executableBaseName = "kelvora",
                      const std::string& fallbackDir = {});

  // The folder every data and help path is built from; no separator at its end.
  const std::string& GetBaseDir() const { return m_baseDir; }
  const std::string& GetProfilePath() const { return m_profilePath; }

  // "Settings"/"EasyHelpView": not 0 shows the help browser at start; default 1.
  int GetEasyHelpView() const;
  int SetEasyHelpView(int value);

  std::string GetProfileString(const std::string& section, const std::string& key,
                               const std::string& defaultValue = {}) const;
  int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const;
  bool WriteProfileString(const std::string& section, const std::string& key,
                          const std::string& value);
  bool WriteProfileInt(const std::string& section, const std::string& key, int value);
  // Several keys in one rewrite of the file.
  struct ProfileValue {
    std::string section;
    std::string key;
    std::string value;
  };
  bool WriteProfileStrings(const std::vector<ProfileValue>& values);

  // For tests and tools: use `baseDir` instead of the working directory. When a
  // `fallbackDir` is given and no file can be created in the base folder (an installed,
  // read-only copy), the settings file is kept in `fallbackDir` instead, which is
  // created if need be.
  void SetBaseDir(std::string baseDir, const std::string& executableBaseName = "kelvora",
                  const std::string& fallbackDir = {});

 private:
  std::string m_baseDir;
  std::string m_profilePath;
};

extern CProfileSettings g_profileSettings;

// The working directory as the program uses it as base folder: on a file system
// that ignores case its ASCII letters are lower-cased, elsewhere it is kept as is.
std::string CaptureBaseDir();
