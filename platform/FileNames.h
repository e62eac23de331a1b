// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the file system's bytes: a name need not be valid in the locale's
// encoding (a Shift-JIS name under UTF-8), so it is kept, compared and opened as bytes
// and made text only to be shown.
#pragma once

#include <string>
#include <string_view>

// `name` made absolute against `folder` (the working directory when none is given)
// and cleaned: no "." parts, ".." parts taken back, one "/" between parts, none at the
// end. Nothing on the disk is looked at but the working directory.
std::string AbsoluteFileName(std::string_view name, std::string_view folder = {});

// The part after the last "/".
std::string_view FileNamePart(std::string_view name);
