// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's placement and bar state in the settings file.
#pragma once

class CProfileSettings;
class QMainWindow;

// "Settings"/"WindowPos" applied to `frame` (and the bar state loaded): true. An
// absent value centres the frame; a value without ten numbers leaves it as it is.
// Show state 3, or 2 with flags 2, opens maximized; the frame never starts minimized.
bool LoadWindowPos(CProfileSettings& settings, QMainWindow& frame);
// Writes the placement (flags 2 while maximized, also when minimized from there; show
// state 2 minimized, 3 maximized, else 1) and the bar state.
void SaveWindowPos(CProfileSettings& settings, const QMainWindow& frame);
