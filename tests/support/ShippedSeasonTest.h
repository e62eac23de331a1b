// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture for tests on the shipped 2001 season: a recording platform whose today is
// past the season (every played match counts), a reporter and the loaded store.
#pragma once

#include <gtest/gtest.h>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/RecordingPlatform.h"

struct ShippedSeasonTest : ::testing::Test {
  RecordingPlatform platform{{2026, 12, 18}};
  CMessageWnd reporter;
  CSeasonData store{&reporter, KELVORA_SOURCE_DIR};
};
