// SPDX-License-Identifier: GPL-3.0-or-later
// How far a club went in each cup of a season, from the season's cup file.
#pragma once

#include <string>
#include <vector>

#include "history/LeagueHistory.h"
#include "season/CupFile.h"

// The cups `name` (the season's spelling) played in, in file order: the stage of its
// last match in each (its first word: "準決勝", "グループステージＡグループ"), and whether
// it won the cup's last match, or both legs of a final played over two.
std::vector<CupRun> CupRunsOf(const std::vector<CupMatch>& cups, const std::string& name);

// A cup's "優勝" or "準優勝", a play-off's (入替戦, ＰＯ, 参入) "勝利" or "敗退" for the
// deciding match, else the stage, "出場" where the file names none (Shift-JIS).
std::string CupRunText(const CupRun& run);
