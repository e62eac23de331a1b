// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts: UTF-8 sources in help/, stored in TxtData/ as the program reads them.
#pragma once

#include <filesystem>

#include "SeasonHelp.h"

// Writes every help/*.txt of `inputDir` to `txtDataDir` under the same name, each club
// topic with the parts of its other seasons at its end, and the generated Seasons.txt.
// Throws when Topics.txt is missing, names a file that does not exist, or a file is
// never included.
void WriteHelpFiles(const std::filesystem::path& inputDir, const std::filesystem::path& txtDataDir,
                    const SeasonHelp& seasons);
