// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/MessageWnd.h"

#include <cerrno>

#include "platform/Platform.h"
#include "text/Thousands.h"

namespace {

// Tells the user about a data file that failed to load. ReportReadFailure words the oversized case
// itself and leaves every other error to ReportReadError; both return -1, so a caller can hand the
// result straight on.
constexpr const char kCannotRead[] = "\nファイル を読み出し出来ません.";

std::string Bytes(std::uintmax_t count) {
  return FormatThousands(static_cast<long long>(count)) + " バイト";
}

}  // namespace

int CMessageWnd::ReportReadError(const std::string& path) {
  Platform().ShowMessage(path + kCannotRead);
  return -1;
}

int CMessageWnd::ReportReadFailure(const std::string& path, const ReadResult& result) {
  if (result.error != EFBIG) return ReportReadError(path);
  Platform().ShowMessage(path + kCannotRead + "\nファイルが大きすぎます (" + Bytes(result.size) +
                         "、" + Bytes(kMaxDataFileBytes) + "まで).");
  return -1;
}
