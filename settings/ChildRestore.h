// SPDX-License-Identifier: GPL-3.0-or-later
// Reopening at start the text windows that the settings file lists under
// "RecentStatus": "ChildNo" entries "ChildPos1", "ChildPos2", ...
#pragma once

#include <string>

class CProfileSettings;
class QMdiArea;
class QMdiSubWindow;
class QPoint;

// Entries beyond this are not looked at, so that a huge "ChildNo" cannot stall start-up.
constexpr int kMaxChildEntries = 1000;

// What the restore needs of the program: the generic open of a file in a child window,
// and the caret of the window it opened. The file commands supply it.
class CChildWindowOpener {
 public:
  virtual ~CChildWindowOpener() = default;
  // The (active) child window that shows `name` (the file system's bytes of a file, or a
  // data-view title), or null when it cannot be opened.
  virtual QMdiSubWindow* OpenChildWindow(const std::string& name) = 0;
  // Puts the caret of `child`'s text view at the point nearest `pos` (view coordinates).
  virtual void SetChildCaretPos(QMdiSubWindow* child, const QPoint& pos) = 0;
};

// Opens each complete entry through `opener`, moves its window to the entry's screen
// rectangle in `area` (again once the main window is shown) and puts the caret at the
// entry's caret position. Returns "ChildNo".
int RestoreChildWindows(CProfileSettings& settings, QMdiArea& area, CChildWindowOpener& opener);
