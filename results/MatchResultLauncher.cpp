// Interim: does nothing until the round results dialog exists.
#include "results/MatchResultLauncher.h"

void RunMatchResultDialog(QWidget*) {}
