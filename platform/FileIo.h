// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and atomic writes (text windows, table and chart files), with the reason of a
// failure in words for the user. Files are named by the file system's bytes (see
// FileNames.h), so that a name that is no valid text in the locale still opens.
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <string_view>

// Larger files are refused rather than loaded in part.
constexpr qint64 kMaxTextFileBytes = 16 * 1024 * 1024;

// The name as the file system's bytes, and as text to show (bytes that are no text in
// the locale's encoding show as U+FFFD).
std::string FileSystemName(const QString& path);
QString ShownFileName(std::string_view fileName);

// The bytes of the regular file `fileName`; false with `reason` set otherwise.
bool ReadTextFile(const std::string& fileName, std::string& bytes, QString& reason);

// Replaces the file `fileName` (the file a symbolic link points to) by `bytes` through a
// temporary file, so that a failure leaves the old file whole; a file that exists but may
// not be written is refused. False with `reason` set.
bool WriteTextFile(const std::string& fileName, std::string_view bytes, QString& reason);
bool WriteTextFile(const QString& path, std::string_view bytes, QString& reason);

// "<path>\n<what>\n<reason>": the text of the box that reports a failure.
QString FileFailureText(const QString& path, const QString& what, const QString& reason);
