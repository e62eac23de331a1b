// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/ScopeArgs.h"

#include "tools/export/Tsv.h"

// Turns a name into a scope and a scope into its store. The J1 year table is tried first, so its
// name never reaches the competition lookup.
std::optional<int> ScopeArg(CommandContext& ctx, const std::string& name) {
  if (ctx.Season().FindYearTableCode(name) == "J1") return kScopeYear;
  const std::optional<int> comp = ParseCompetition(ctx.Season(), name);
  if (!comp) ctx.err << "unknown competition \"" << name << "\"\n";
  return comp;
}

const CSeasonData* ScopeStore(CommandContext& ctx, int scope) {
  return scope == kScopeYear ? ctx.J1YearStore() : ctx.CompetitionStore(scope);
}
