// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/export/ExportCommand.h"

// chart stack COMP (the arguments after "chart").
int RunStackChart(CommandContext& ctx);
