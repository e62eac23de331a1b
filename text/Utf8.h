// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the Shift-JIS (code page 932) bytes of the data and UTF-8, for
// tools that print or read the data outside the program (iconv "CP932").
#pragma once

#include <string>
#include <string_view>

// Bytes that are no CP932 character become U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// Characters that CP932 cannot hold, and bytes that are no UTF-8, become "?".
std::string Utf8ToCp932(std::string_view utf8);
