// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PageTexts.h"

// Builds the footer texts from plain numbers; page 0 of 3 gives "1 / 3", and months and days are
// not padded.
std::string PageNumberText(int page, int count) {
  return std::to_string(page + 1) + " / " + std::to_string(count);
}

std::string PrintDateText(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}
