#include "season/MessageWnd.h"

#include "shell/Platform.h"

int CMessageWnd::ReportReadError(const std::string& path) {
  Platform().ShowMessage(path + "\n" + "ファイル を読み出し出来ません.");
  return -1;
}
