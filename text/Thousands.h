// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Decimal text with a comma before every group of three digits: 1234567 -> 1,234,567.
// A minus sign is not counted as a digit.
std::string FormatThousands(long long value);
