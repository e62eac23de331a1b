// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "season/ByteSource.h"

// Reports a file that cannot be opened: "<path>\nファイル を読み出し出来ません." in a
// modal OK box through the platform seam.
class CMessageWnd {
 public:
  // Returns -1 once the user has closed the box.
  int ReportReadError(const std::string& path);
  // The box for the failed `result` of reading `path`: a file beyond the size limit
  // adds its size and the limit, "\nファイルが大きすぎます (52,428,800 バイト、
  // 16,777,216 バイトまで).".
  int ReportReadFailure(const std::string& path, const ReadResult& result);
};
