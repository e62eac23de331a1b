// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileIo.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace {

// Reads and writes whole files for the user interface and turns error codes into text for the
// user. Both directions hand the work to lower-level helpers and set `reason` only on failure.
// Names given as Qt strings are first turned into file system bytes, and the QString overload of
// WriteTextFile then follows the same path as the other.
QString TooLarge() {
  return QString::fromUtf8("ファイルが大きすぎます (%1 MB まで)。")
      .arg(kMaxTextFileBytes / (1024 * 1024));
}

QString ReadFailure(int error) {
  switch (error) {
    case ENOENT:
      return QString::fromUtf8("ファイルが見つかりません。");
    case EACCES:
      return QString::fromUtf8("読み出しが許可されていません。");
    case EISDIR:
    case kNotRegularFile:
      return QString::fromUtf8("通常のファイルではありません。");
    case EFBIG:
      return TooLarge();
    default:
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

// The file a link points to, so that saving keeps the link; the name itself otherwise.
std::string LinkTarget(const std::string& fileName) {
  // realpath fails for a file that does not exist yet, and the given name is then used.
  char resolved[PATH_MAX];
  return ::realpath(fileName.c_str(), resolved) ? std::string(resolved) : fileName;
}

}  // namespace

std::string FileSystemName(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString ShownFileName(std::string_view fileName) {
  return QFile::decodeName(QByteArray(fileName.data(), static_cast<qsizetype>(fileName.size())));
}

bool ReadTextFile(const std::string& fileName, std::string& bytes, QString& reason) {
  const RegularFileRead read = ReadRegularFile(fileName, bytes, kMaxTextFileBytes);
  if (read.error == 0) return true;
  reason = ReadFailure(read.error);
  return false;
}

bool WriteTextFile(const std::string& fileName, std::string_view bytes, QString& reason) {
  const std::string target = LinkTarget(fileName);
  // The rename needs write permission on the folder only, so without this test a read-only file
  // would be replaced. A missing file passes, as it is about to be created.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
    reason = QString::fromUtf8("書き込みが許可されていません。");
    return false;
  }
  if (WriteFileAtomically(target, bytes)) return true;
  // errno must be read before another call can change it.
  reason = QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

bool WriteTextFile(const QString& path, std::string_view bytes, QString& reason) {
  return WriteTextFile(FileSystemName(path), bytes, reason);
}

QString FileFailureText(const QString& path, const QString& what, const QString& reason) {
  return QDir::toNativeSeparators(path) + "\n" + what + "\n" + reason;
}
