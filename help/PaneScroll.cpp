// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/PaneScroll.h"

// Works out a pane's new first line and whether the move ran past an end.
PaneScroll ClampTop(int top, int shown, int lineCount) {
  if (top < 0) return {0, true};
  if (top + shown > lineCount) return {lineCount - shown, true};
  return {top, false};
}

PaneScroll ScrollPane(ScrollCode code, int top, int position, int shown, int lineCount) {
  switch (code) {
    case ScrollCode::LineUp:
      --top;
      break;
    case ScrollCode::LineDown:
      ++top;
      break;
    case ScrollCode::ThumbPosition:
      top = position;
      break;
    case ScrollCode::Other:
      break;
  }
  // With 10 of 30 lines shown, LineDown from 20 gives 21, which comes back as 20 with a beep.
  return ClampTop(top, shown, lineCount);
}
