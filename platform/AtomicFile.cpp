// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/RegularFile.h"

namespace {

// Reads and replaces whole files and clears up after interrupted writes. A write goes to a
// temporary file in the target's own folder, is given its mode and flushed, and only then renamed
// over the target, so the path names either the old content or the complete new one. The mark and
// the random length define the temporary name for both the writer and the cleanup, so they must
// change together.
constexpr std::string_view kTemporaryMark = ".kelvora-tmp-";
constexpr std::size_t kRandomChars = 6;  // the XXXXXX of mkstemp

FileStamp StampOf(const struct stat& st) {
  return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // A write may take only part of the bytes, so the loop goes on with the rest; one interrupted
    // by a signal is tried again.
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The mode of the file being replaced, or the usual one for a new file.
mode_t TargetMode(const std::string& path) {
  struct stat st {};
  // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  // umask() tells the old mask only by setting a new one, so it is put back at once. A mask of 022
  // gives a new file mode 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

bool FileStamp::operator==(const FileStamp& other) const {
  return exists == other.exists && device == other.device && inode == other.inode &&
         size == other.size && modified.tv_sec == other.modified.tv_sec &&
         modified.tv_nsec == other.modified.tv_nsec;
}

FileStamp StampOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? StampOf(st) : FileStamp{};
}

bool IsRecent(const FileStamp& stamp) {
  constexpr std::time_t kTickMargin = 2;  // seconds, far above any file time tick
  // A file changed at second 100 counts as recent up to second 102; a missing file never does.
  return stamp.exists && stamp.modified.tv_sec + kTickMargin >= std::time(nullptr);
}

ReadOutcome ReadWholeFile(const std::string& path, std::string& bytes, FileStamp& stamp) {
  const RegularFileRead read = ReadRegularFile(path, bytes, kMaxSettingsFileBytes);
  // Any failed read gives the empty stamp, so an unreadable file has the same stamp as a missing
  // one; the outcome tells them apart.
  stamp = read.error == 0 ? StampOf(read.status) : FileStamp{};
  if (read.error == 0) return ReadOutcome::kRead;
  return read.error == ENOENT ? ReadOutcome::kMissing : ReadOutcome::kUnreadable;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         const std::function<bool()>& beforeRename) {
  std::string temp = path + std::string(kTemporaryMark) + std::string(kRandomChars, 'X');
  // mkstemp writes the chosen characters into `temp` itself, so the later rename and unlink use
  // the real name.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp creates the file for its owner only, hence the fchmod. The fsync must come before the
  // rename, or a power cut could leave the new name on unwritten data.
  const bool ok = WriteAll(fd, bytes) && ::fchmod(fd, TargetMode(path)) == 0 && ::fsync(fd) == 0;
  // The close comes first in the condition so that the descriptor is released even when writing
  // failed.
  if (::close(fd) != 0 || !ok || (beforeRename && !beforeRename()) ||
      std::rename(temp.c_str(), path.c_str()) != 0) {
    // unlink may change errno, which the caller reads for the reason.
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return false;
  }
  return true;
}

bool IsTemporaryFileOf(std::string_view name, std::string_view target) {
  if (!name.starts_with(target)) return false;
  name.remove_prefix(target.size());
  return name.starts_with(kTemporaryMark) && name.size() == kTemporaryMark.size() + kRandomChars;
}

int RemoveStaleTemporaryFiles(const std::string& path, int minAgeSeconds) {
  const std::size_t slash = path.rfind('/');
  // The folder keeps its slash so that names can be appended: "a/b.ini" gives "a/" and "b.ini".
  const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
  const std::string target = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
  if (!dir) return 0;
  const std::time_t limit = std::time(nullptr) - minAgeSeconds;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (!IsTemporaryFileOf(entry->d_name, target)) continue;
    const std::string name = folder + entry->d_name;
    struct stat st {};
    // Only plain files of ours: never a link or a folder that happens to match.
    if (::lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_mtime > limit) continue;
    removed += ::unlink(name.c_str()) == 0;
  }
  return removed;
}
