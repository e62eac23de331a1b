// SPDX-License-Identifier: GPL-3.0-or-later
// The table a command prints from: a competition (j1-1st, j1-2nd, j2) or j1-year.
#pragma once

#include <optional>
#include <string>

#include "season/TableScope.h"
#include "tools/export/ExportCommand.h"

// The scope named by `name`, or nullopt after saying why.
std::optional<int> ScopeArg(CommandContext& ctx, const std::string& name);

// The store with the files of `scope`'s table; nullptr when one is unreadable.
const CSeasonData* ScopeStore(CommandContext& ctx, int scope);
