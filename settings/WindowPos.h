// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's placement and bar state in the settings file.
#pragma once

class CProfileSettings;
class QMainWindow;

// "Settings"/"WindowPos" applied to `frame` (and the bar state loaded): true. An
// absent value centres the frame; a value without ten numbers leaves it as it is.
bool LoadWindowPos(CProfileSettings& settings, QMainWindow& frame);
// Writes the placement (flags 2 and show state 3 while maximized) and the bar state.
void SaveWindowPos(CProfileSettings& settings, const QMainWindow& frame);
