// SPDX-License-Identifier: GPL-3.0-or-later
// Window rectangles from the settings file against the screens.
#include <gtest/gtest.h>

#include "settings/ChildPos.h"
#include "settings/ScreenRect.h"

namespace {

TEST(ScreenRect, RefusesNumbersNoScreenCanHold) {
  const struct {
    ScreenRect rect;
    bool reachable;
  } cases[] = {
      {{10, 20, 810, 620}, true},
      {{-3000, -100, -2000, 500}, true},  // a screen left of the primary one
      {{5, 5, 5, 5}, true},               // empty, as Qt may keep it
      {{0, 0, -2147483648LL, -2147483648LL}, false},
      {{2147483600, 2147483600, 2147483647, 2147483647}, false},
      {{100, 100, 50, 200}, false},                           // right before left
      {{-kMaxScreenExtent, 0, kMaxScreenExtent, 10}, false},  // wider than any screen
      {{0, 0, kMaxScreenExtent, kMaxScreenExtent}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsReachableRect(c.rect), c.reachable)
        << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
  }
}

TEST(ScreenRect, AWindowOffEveryScreenComesFullyOntoTheNearest) {
  const std::vector<ScreenRect> screens = {{0, 0, 1920, 1040}, {1920, 0, 3200, 1024}};
  const struct {
    ScreenRect window, expected;
  } cases[] = {
      {{100, 100, 900, 700}, {100, 100, 900, 700}},        // on a screen: as it is
      {{3100, 900, 3900, 1500}, {3100, 900, 3900, 1500}},  // partly on one: as it is
      {{9000, 200, 9800, 800}, {2400, 200, 3200, 800}},    // far right: the second screen
      {{-5000, -5000, -4200, -4400}, {0, 0, 800, 600}},    // far up left: the first
      {{100, 3000, 2500, 5000}, {0, 0, 1920, 1040}},       // larger than the screen
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BringOntoScreens(c.window, screens), c.expected) << c.window.left;
  }
  EXPECT_EQ(BringOntoScreens({9000, 0, 9100, 100}, {}), (ScreenRect{9000, 0, 9100, 100}));
}

TEST(ScreenRect, ChildEntriesOutOfReachCountAsAbsent) {
  EXPECT_FALSE(ParseChildPos("0,0,-2147483648,-2147483648,0,0,a.txt"));
  EXPECT_FALSE(ParseChildPos("2147483600,2147483600,2147483647,2147483647,0,0,a.txt"));
  EXPECT_TRUE(ParseChildPos("10,10,400,300,0,0,a.txt"));
}

}  // namespace
