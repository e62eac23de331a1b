// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString OpenFailure(const QFileInfo& info, const QFileDevice& file) {
  if (!info.exists()) return QString::fromUtf8("ファイルが見つかりません。");
  if (file.error() == QFileDevice::OpenError && !info.isReadable()) {
    return QString::fromUtf8("読み出しが許可されていません。");
  }
  return file.errorString();
}

QString TooLarge() {
  return QString::fromUtf8("ファイルが大きすぎます (%1 MB まで)。")
      .arg(kMaxTextFileBytes / (1024 * 1024));
}

}  // namespace

bool ReadTextFile(const QString& path, std::string& bytes, QString& reason) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    reason = QString::fromUtf8("通常のファイルではありません。");
    return false;
  }
  if (info.size() > kMaxTextFileBytes) {
    reason = TooLarge();
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    reason = OpenFailure(info, file);
    return false;
  }
  // Read in pieces: the size seen above may have grown since.
  bytes.clear();
  char buffer[1 << 16];
  qint64 got = 0;
  while ((got = file.read(buffer, sizeof buffer)) > 0) {
    if (static_cast<qint64>(bytes.size()) + got > kMaxTextFileBytes) {
      reason = TooLarge();
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  if (got < 0) {
    reason = file.errorString();
    return false;
  }
  return true;
}

bool WriteTextFile(const QString& path, std::string_view bytes, QString& reason) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) &&
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
          static_cast<qint64>(bytes.size()) &&
      file.commit()) {
    return true;
  }
  reason = file.errorString();
  file.cancelWriting();
  return false;
}

QString FileFailureText(const QString& path, const QString& what, const QString& reason) {
  return QDir::toNativeSeparators(path) + "\n" + what + "\n" + reason;
}
