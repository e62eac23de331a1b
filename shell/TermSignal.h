// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGINT. Before the main window is shown (the start-up boxes of unreadable
// files among them) a signal ends the program at once: nothing is open yet and no
// settings are written. From then on it closes the main window as the user would
// (placement saved, documents asked about), an open modal dialog first.
#pragma once

class QWidget;

// Holds the signals back until the application object exists; they stay pending.
void HoldTerminationSignals();
// With the application object made: from now on a signal ends the start-up, in any
// event loop, a modal box's included.
void EndStartUpOnTerminationSignals();
// From now on a signal closes `mainWindow`.
void CloseOnTerminationSignals(QWidget* mainWindow);
