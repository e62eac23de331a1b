// Reopening at start the text windows that the settings file lists under
// "RecentStatus": "ChildNo" entries "ChildPos1", "ChildPos2", ...
#pragma once

class CMainFrame;
class CProfileSettings;

// Entries beyond this are not looked at, so that a huge "ChildNo" cannot stall start-up.
constexpr int kMaxChildEntries = 1000;

// Opens each complete entry through the generic open, moves its window to the
// entry's screen rectangle and puts the caret at the entry's caret position.
// Returns "ChildNo".
int RestoreChildWindows(CProfileSettings& settings, CMainFrame& frame);
