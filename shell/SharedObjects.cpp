// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SharedObjects.h"

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "season/SeasonLibrary.h"

CMessageWnd* CreateMessageWnd() { return new CMessageWnd; }

CSeasonData* CreateSeasonStore(CMessageWnd* reporter, const std::string& baseDir) {
  return new CSeasonData(reporter, baseDir);
}

void SetSeasonAsOf(const std::optional<MonthDay>& asOf) {
  // Every season counts as of that day of its own year, those loaded later too.
  if (g_pSeasonLibrary) {
    g_pSeasonLibrary->SetAsOf(asOf);
  } else if (g_pSeasonData) {
    g_pSeasonData->SetAsOf(asOf);
  }
}

void CreateSeasonLibrary(CSeasonData* store, CMessageWnd* reporter, const std::string& baseDir) {
  g_pSeasonLibrary = new CSeasonLibrary(reporter, baseDir);
  AdoptSeasonStore(store);
}

void AdoptSeasonStore(CSeasonData* store) {
  if (store && g_pSeasonLibrary) g_pSeasonLibrary->Adopt(std::unique_ptr<CSeasonData>(store));
}

CSeasonData* SeasonStore(const SeasonKey& season) {
  return g_pSeasonLibrary ? g_pSeasonLibrary->Get(season) : nullptr;
}

bool IsSeasonStoreLoaded(const SeasonKey& season) {
  return g_pSeasonLibrary && g_pSeasonLibrary->IsLoaded(season);
}

void ReleaseSharedObjects() {
  delete g_pMessageWnd;
  g_pMessageWnd = nullptr;
  // The library owns every store it holds, the chosen season's among them.
  if (!g_pSeasonLibrary) delete g_pSeasonData;
  delete g_pSeasonLibrary;
  g_pSeasonLibrary = nullptr;
  g_pSeasonData = nullptr;
}
