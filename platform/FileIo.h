// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and atomic writes (text windows, table and chart files), with the reason of a
// failure in words for the user.
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <string_view>

// Larger files are refused rather than loaded in part.
constexpr qint64 kMaxTextFileBytes = 16 * 1024 * 1024;

// The bytes of the regular file at `path`; false with `reason` set otherwise.
bool ReadTextFile(const QString& path, std::string& bytes, QString& reason);

// Replaces the file at `path` by `bytes` through a temporary file (QSaveFile), so that
// a failure leaves the old file whole; false with `reason` set.
bool WriteTextFile(const QString& path, std::string_view bytes, QString& reason);

// "<path>\n<what>\n<reason>": the text of the box that reports a failure.
QString FileFailureText(const QString& path, const QString& what, const QString& reason);
