// SPDX-License-Identifier: GPL-3.0-or-later
// The base folder (found once at start-up, see StartFolders.h) and the settings file.
//
// Profile access for every helper: the file is parsed once and kept; a read or write
// that finds it changed on disk since (a hand edit while the program runs) parses it
// again first. WriteProfileString/WriteProfileInt change one key and rewrite the file
// atomically, keeping everything else in it; while a WriteBatch is open the writes
// are gathered into one rewrite. A rewrite that would change nothing is not made. A
// write that fails (unwritable folder or file, unreadable file) returns false and
// changes nothing on disk; the program goes on with what it has.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "settings/IniFile.h"

struct StartFolders;

class CProfileSettings {
 public:
  // A read that may have met another program's rewrite midway is made again after this
  // pause, at most kMaxRereads times; a file that changes while it is being replaced is
  // merged again at most kMaxMerges times. A read still empty or cut short after the
  // rereads is not taken: the kept text stays, and nothing replaces the file then.
  static constexpr std::chrono::milliseconds kRereadPause{30};
  static constexpr int kMaxRereads = 3;
  static constexpr int kMaxMerges = 5;

  // Takes the folders found at start-up (FindStartFolders) and names the settings file
  // "<settings folder>/<executableBaseName>.INI"; removes the temporary files that
  // cut-off rewrites of it left. Returns 0.
  int InitProfilePath(const StartFolders& folders,
                      const std::string& executableBaseName = "kelvora");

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

  // The writes made while at least one batch is open reach the file in one rewrite
  // when the last one closes (one user action, one write).
  class WriteBatch {
   public:
    explicit WriteBatch(CProfileSettings& settings) : m_settings(settings) {
      ++m_settings.m_batchDepth;
    }
    ~WriteBatch() {
      if (--m_settings.m_batchDepth == 0) m_settings.Flush();
    }
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

   private:
    CProfileSettings& m_settings;
  };

  // For tests and tools: use `baseDir` instead of the working directory. When a
  // `fallbackDir` is given and no file can be created in the base folder (an installed,
  // read-only copy), the settings file is kept in `fallbackDir` instead, which is
  // created if need be.
  void SetBaseDir(std::string baseDir, const std::string& executableBaseName = "kelvora",
                  const std::string& fallbackDir = {});
  // The same with the settings file in `settingsDir` (created if need be) instead of
  // the base folder.
  void SetFolders(std::string baseDir, const std::string& settingsDir,
                  const std::string& executableBaseName, const std::string& fallbackDir);

  // How many rewrites of the file were made (for tests and benchmarks).
  int GetRewriteCount() const { return m_rewrites; }

 private:
  // Parses the file again when it changed on disk since it was last read or written
  // (or always, when `force`d); false while it exists but cannot be read, or still
  // reads empty or cut short while the kept text has lines of others.
  bool Refresh(bool force = false) const;
  // False when the read still looks cut by another program's rewrite.
  bool ReadFile(std::string& bytes, FileStamp& stamp, ReadOutcome& outcome) const;
  // Whether the file on disk is no longer the state last read or written.
  bool ChangedSinceRead() const;
  // Writes the pending values, if they change the file.
  bool Flush();

  std::string m_baseDir;
  std::string m_profilePath;
  mutable CIniText m_ini;
  // The state of the file the kept text was read from or written to: a stamp, and
  // while that is too young to tell a change, the bytes' hash.
  mutable FileStamp m_stamp;
  mutable std::size_t m_hash = 0;
  mutable bool m_recent = false;
  mutable bool m_loaded = false;
  mutable bool m_readable = false;
  mutable bool m_dirty = false;  // the kept text has values the file has not
  std::vector<ProfileValue> m_pending;
  int m_batchDepth = 0;
  int m_rewrites = 0;
};

extern CProfileSettings g_profileSettings;

// The working directory as the program uses it as base folder: on a file system
// that ignores case its ASCII letters are lower-cased, elsewhere it is kept as is.
std::string CaptureBaseDir();
