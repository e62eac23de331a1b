// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/MessageWnd.h"

#include "platform/Platform.h"

int CMessageWnd::ReportReadError(const std::string& path) {
  Platform().ShowMessage(path + "\n" + "ファイル を読み出し出来ません.");
  return -1;
}
