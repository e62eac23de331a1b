// SPDX-License-Identifier: GPL-3.0-or-later
// The season an update is for: the one being played.
#pragma once

#include <optional>

#include "platform/Platform.h"
#include "season/SeasonCatalog.h"

// Of the seasons in `catalog` the record can update, the latest whose first match day
// has come by `today`; none before the first.
std::optional<SeasonKey> SeasonBeingPlayed(const SeasonCatalog& catalog, const LocalDate& today);
