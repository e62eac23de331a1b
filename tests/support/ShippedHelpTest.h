// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture for tests on the shipped help texts: the repository is the base folder while
// the test runs, and the document is loaded from its Topics.txt.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "help/HyperText.h"
#include "season/MessageWnd.h"
#include "settings/ProfileSettings.h"
#include "support/RecordingPlatform.h"

class ShippedHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_profileSettings.SetBaseDir(KELVORA_SOURCE_DIR);
    ASSERT_EQ(doc.Load(KELVORA_SOURCE_DIR "/TxtData/Topics.txt"), 0);
  }
  void TearDown() override { g_profileSettings.SetBaseDir(m_previousBase); }

  RecordingPlatform platform;
  CMessageWnd reporter;
  CHyperText doc{&reporter};

 private:
  std::string m_previousBase = g_profileSettings.GetBaseDir();
};
