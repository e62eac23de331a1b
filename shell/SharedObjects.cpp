// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SharedObjects.h"

#include "season/MessageWnd.h"
#include "season/SeasonData.h"

CMessageWnd* CreateMessageWnd() { return new CMessageWnd; }

CSeasonData* CreateSeasonStore(CMessageWnd* reporter, const std::string& baseDir) {
  return new CSeasonData(reporter, baseDir);
}

void SetSeasonAsOf(const std::optional<MonthDay>& asOf) {
  if (g_pSeasonData) g_pSeasonData->SetAsOf(asOf);
}

void ReleaseSharedObjects() {
  delete g_pMessageWnd;
  g_pMessageWnd = nullptr;
  delete g_pSeasonData;
  g_pSeasonData = nullptr;
}
