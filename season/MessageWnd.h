// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Reports a file that cannot be opened: "<path>\nファイル を読み出し出来ません." in a
// modal OK box through the platform seam.
class CMessageWnd {
 public:
  // Returns -1 once the user has closed the box.
  int ReportReadError(const std::string& path);
};
