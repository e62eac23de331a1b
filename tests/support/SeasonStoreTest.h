// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture for tests of the store: a recording platform whose today is the end of
// 2001 (every played match counts), a reporter and an empty temporary base folder.
#pragma once

#include <gtest/gtest.h>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"

struct SeasonStoreTest : ::testing::Test {
  RecordingPlatform platform{{2001, 12, 31}};
  CMessageWnd reporter;
  TempBaseDir base;

  CSeasonData Load() { return CSeasonData(&reporter, base.Path()); }
};
