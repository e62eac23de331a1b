// SIGTERM and SIGINT close the main window as the user would (placement saved,
// documents asked about), instead of ending the process on the spot.
#pragma once

class QWidget;

void CloseOnTerminationSignals(QWidget* mainWindow);
