// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Thousands.h"

// Formats an integer's sign and magnitude separately, inserting commas from left to right.
std::string FormatThousands(long long value) {
  // Unsigned subtraction gives a magnitude to the lowest long long too, where plain negation would
  // overflow.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  const std::size_t head = digits.size() % 3;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // 12345 has head 2, so its comma goes before index 2.
    if (i != 0 && i % 3 == head) out += ',';
    out += digits[i];
  }
  return out;
}
