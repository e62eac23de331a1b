// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGINT close the main window as the user would (placement saved,
// documents asked about), instead of ending the process on the spot.
#pragma once

class QWidget;

// Holds the signals back while the program starts; they stay pending.
void HoldTerminationSignals();
// From now on a signal closes `mainWindow`; one that came during start-up does so now.
void CloseOnTerminationSignals(QWidget* mainWindow);
