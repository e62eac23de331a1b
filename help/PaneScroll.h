// SPDX-License-Identifier: GPL-3.0-or-later
// Scrolling a help pane line by line, clamped at both ends.
#pragma once

enum class ScrollCode { LineUp, LineDown, ThumbPosition, Other };

struct PaneScroll {
  int top;    // the first line to show
  bool beep;  // the step went past an end
};

// From first line `top` of a pane showing `shown` of `lineCount` lines: line steps
// move by one, a thumb release moves to `position`, every other code stays.
PaneScroll ScrollPane(ScrollCode code, int top, int position, int shown, int lineCount);

// `top` brought into 0 .. lineCount - shown.
PaneScroll ClampTop(int top, int shown, int lineCount);
