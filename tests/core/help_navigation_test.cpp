// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's history, pane scrolling and keyword list selection, without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/HelpHistory.h"
#include "help/KeywordList.h"
#include "help/PaneScroll.h"

// Checks the help browser's logic that needs no window: a history of visited topics with the first
// visible line of each, the scroll step of a pane, and the choice of a keyword list entry. The
// history is a list with a current place; SetTop and Top act on that place, Back and Forward move
// it, and Push cuts off what lies ahead.
TEST(HelpHistory, BackAndForwardKeepEachPlacesFirstLine) {
  HelpHistory history;
  history.Push(7);
  EXPECT_FALSE(history.CanGoBack());
  EXPECT_FALSE(history.CanGoForward());
  history.SetTop(4);
  history.Push(9);
  EXPECT_EQ(history.Top(), 0) << "a new place starts at its first line";
  history.SetTop(2);
  EXPECT_EQ(history.BackTopic(), 7);
  history.Back();
  EXPECT_EQ(history.Top(), 4);
  EXPECT_EQ(history.ForwardTopic(), 9);
  history.Forward(9);
  EXPECT_EQ(history.Top(), 2);
  EXPECT_EQ(history.Count(), 2);
}

TEST(HelpHistory, ANewPlaceDiscardsTheForwardPlaces) {
  HelpHistory history;
  history.Push(1);
  history.Push(2);
  history.Push(3);
  history.Back();
  history.Back();
  history.Push(5);
  EXPECT_FALSE(history.CanGoForward());
  EXPECT_EQ(history.TopicAt(2), -1);
  EXPECT_EQ(history.BackTopic(), 1);
}

TEST(HelpHistory, ForwardRewritesThePlaceWithTheTopicFoundAgain) {
  HelpHistory history;
  history.Push(1);
  history.Push(2);
  history.Back();
  // Forward takes the topic number from the caller and stores it, so the place that held 2 now
  // holds 6.
  history.Forward(6);
  EXPECT_EQ(history.TopicAt(1), 6);
}

TEST(HelpHistory, AFullHistoryDropsItsOldestPlace) {
  HelpHistory history;
  for (int t = 0; t < HelpHistory::kMaxPlaces; ++t) {
    history.Push(t);
    // The top line equals the topic number, so Top() tells which place is current once the oldest
    // is dropped: 99 at first, then down to 1.
    history.SetTop(t);
  }
  EXPECT_FALSE(history.CanGoForward());
  history.Push(500);
  EXPECT_EQ(history.Count(), HelpHistory::kMaxPlaces);
  EXPECT_EQ(history.TopicAt(0), 1);
  EXPECT_EQ(history.Top(), 0);
  history.Back();
  EXPECT_EQ(history.Top(), 99);
  EXPECT_TRUE(history.CanGoForward());
  int steps = 1;
  while (history.CanGoBack()) {
    history.Back();
    ++steps;
  }
  EXPECT_EQ(steps, HelpHistory::kMaxPlaces - 1);
  EXPECT_EQ(history.Top(), 1);
}

// The largest top is count minus shown, here 20 - 15 = 5, so a thumb at 9 gives 5 and beeps.
// ScrollCode::Other leaves the top alone and makes no sound.
TEST(HelpPaneScroll, StepsAreClampedAndBeepPastEitherEnd) {
  struct Case {
    ScrollCode code;
    int top, position, shown, count;
    PaneScroll expected;
  } cases[] = {
      {ScrollCode::LineDown, 0, 0, 15, 20, {1, false}},
      {ScrollCode::LineDown, 5, 0, 15, 20, {5, true}},
      {ScrollCode::LineUp, 0, 0, 15, 20, {0, true}},
      {ScrollCode::LineUp, 3, 0, 15, 20, {2, false}},
      {ScrollCode::ThumbPosition, 0, 4, 15, 20, {4, false}},
      {ScrollCode::ThumbPosition, 0, 9, 15, 20, {5, true}},
      {ScrollCode::Other, 2, 9, 15, 20, {2, false}},
      {ScrollCode::LineDown, 0, 0, 3, 3, {0, true}},  // a pane that is not scrollable
      {ScrollCode::LineDown, 0, 0, 0, 0, {0, true}},
  };
  for (const Case& c : cases) {
    const PaneScroll result = ScrollPane(c.code, c.top, c.position, c.shown, c.count);
    EXPECT_EQ(result.top, c.expected.top) << c.top << "/" << c.count;
    EXPECT_EQ(result.beep, c.expected.beep) << c.top << "/" << c.count;
  }
}

TEST(HelpKeywordList, SelectsTheFirstEntryBeginningWithTheKeyword) {
  const std::vector<std::string> entries = {"Abc", "abcd", "b", std::string(kNoKeyword)};
  struct Case {
    const char* keyword;
    int selected;
  } cases[] = {{"abc", 0}, {"ABCD", 1}, {"ab", 0}, {"b", 2}, {"", 3}, {"zz", 3}, {"abcde", 3}};
  // Matching ignores case and needs the entry to begin with the whole keyword, so "abcde" misses
  // "abcd". No match, or an empty keyword, selects the last entry, kNoKeyword.
  for (const Case& c : cases) EXPECT_EQ(KeywordListSelection(entries, c.keyword), c.selected);
}
