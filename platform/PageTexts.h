// SPDX-License-Identifier: GPL-3.0-or-later
// The footer texts of every printed page.
#pragma once

#include <string>

// "n / m" of the 0-based `page` of `count` pages.
std::string PageNumberText(int page, int count);
// "2001年12月31日": the date of printing in the footer (UTF-8).
std::string PrintDateText(int year, int month, int day);
