// SPDX-License-Identifier: GPL-3.0-or-later
// A file on disk (the settings file): read whole with a stamp that tells a later change, and
// replaced atomically through a temporary file the program knows as its own.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

// What identifies one state of a file: a rewrite or a hand edit changes it.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  bool operator==(const FileStamp& other) const;
};

FileStamp StampOf(const std::string& path);

// Whether the stamp is too young to tell a change: file times move in clock ticks of
// some milliseconds, so a rewrite of the same size within one keeps the stamp.
bool IsRecent(const FileStamp& stamp);

enum class ReadOutcome { kRead, kMissing, kUnreadable };

// A settings file is a few kilobytes; a larger one than this is not read.
constexpr std::uintmax_t kMaxSettingsFileBytes = 16 * 1024 * 1024;

// Reads the whole file; a missing file gives no bytes. `stamp` is the state read. A
// file that is no regular file, or is too large, is unreadable.
ReadOutcome ReadWholeFile(const std::string& path, std::string& bytes, FileStamp& stamp);

// Writes `bytes` to "<path>.kelvora-tmp-XXXXXX", then renames it over `path`, keeping
// the old file's mode. On failure the old file stays and the temporary file goes. When
// `beforeRename` is given it is asked once the bytes are on disk, just before the
// rename; false stops the write like a failure. After a failure errno tells why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         const std::function<bool()>& beforeRename = {});

// Whether `name` is a temporary file of WriteFileAtomically for the file `target`
// (both names without folder).
bool IsTemporaryFileOf(std::string_view name, std::string_view target);

// Removes the temporary files left beside `path` by a write that was cut off (a kill,
// a power cut) that are older than `minAgeSeconds`: a younger one may be another
// running copy's write in progress. Returns how many went.
int RemoveStaleTemporaryFiles(const std::string& path, int minAgeSeconds = 60);
