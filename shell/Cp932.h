// The one place where Shift-JIS (code page 932) bytes meet Qt strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// Decodes a whole text; invalid bytes become U+001A (Qt/ICU behaviour).
QString FromCp932(std::string_view bytes);

// Encodes a program text (or typed text) to CP932. U+301C WAVE DASH, which Linux
// input methods type, is sent as U+FF5E first, as Windows does.
std::string ToCp932(const QString& text);
