// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ChildPos.h"

#include "settings/FieldScan.h"
#include "settings/ProfileSettings.h"
#include "settings/ScreenRect.h"

// Turns one settings entry into a ChildPos or nothing: ReadChildPos fetches the text under the
// entry's key, and ParseChildPos consumes it from left to right.
std::optional<ChildPos> ParseChildPos(std::string_view value) {
  FieldScanner scan(value);
  ChildPos pos;
  // This order is the text's: caret y comes before x. The sixth number's comma, before the name,
  // is consumed here too.
  for (int* field : {&pos.left, &pos.top, &pos.right, &pos.bottom, &pos.caretY, &pos.caretX}) {
    if (!scan.Int(*field) || !scan.Literal(',')) return std::nullopt;
  }
  if (!scan.Word(pos.name, kMaxChildNameBytes)) return std::nullopt;
  if (!IsReachableRect({pos.left, pos.top, pos.right, pos.bottom})) return std::nullopt;
  return pos;
}

std::string ChildPosKey(int n) { return "ChildPos" + std::to_string(n); }

std::optional<ChildPos> ReadChildPos(const CProfileSettings& settings, int n) {
  const std::string value = settings.GetProfileString(kChildSection, ChildPosKey(n));
  if (value.empty()) return std::nullopt;
  return ParseChildPos(value);
}
