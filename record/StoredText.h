// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a data file as the program reads it: CP932 with CR LF line ends, composed
// in UTF-8 with LF.
#pragma once

#include <string>

// The CP932 bytes of a UTF-8 text; throws std::runtime_error naming the text when a
// character has no CP932 code (the shared conversion would store a "?").
std::string StrictCp932(const std::string& utf8);

// The text as CP932 with CR LF line ends. Every line must fit the program's 254-byte
// read buffer with its line end; a longer one, or a text without a final line end, is
// refused with std::runtime_error naming `name`.
std::string StoredCp932Text(const std::string& name, const std::string& utf8Text);
