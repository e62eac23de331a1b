// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the converter's output: texts are composed in UTF-8 with LF line ends and
// stored the way the program reads them (CP932 with CR LF), or as UTF-8 for READMEs.
#pragma once

#include <filesystem>
#include <string>

#include "record/StoredText.h"

// Stores the text as CP932 with CR LF line ends. Every line must fit the program's
// 254-byte read buffer with its line end; a longer one is refused.
void WriteCp932File(const std::filesystem::path& path, const std::string& utf8Text);

// Stores the text as it is (UTF-8, LF).
void WriteUtf8File(const std::filesystem::path& path, const std::string& utf8Text);
