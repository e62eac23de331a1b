// Interim: does nothing until the help browser exists.
#include "help/HelpLauncher.h"

void RunEasyHelp(QWidget*, const QString&, const QString&) {}
