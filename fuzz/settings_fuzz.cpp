// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file parser: any bytes as file contents, which must come back byte for
// byte; then the program's reads, writes and a second parse of what would be written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/FieldScan.h"
#include "settings/IniFile.h"
#include "settings/WindowPlacement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CIniText ini;
  ini.Parse(text);
  if (ini.Serialize() != text) __builtin_trap();  // a line was lost or changed
  const std::string pos = ini.Get("Settings", "WindowPos").value_or("");
  if (const auto placement = ParseWindowPlacement(pos)) {
    ParseWindowPlacement(FormatWindowPlacement(*placement));
  }
  ProfileTextToInt(ini.Get("Settings", "EasyHelpView").value_or(""));
  const std::string childPos = ini.Get("RecentStatus", "ChildPos1").value_or("");
  FieldScanner child(childPos);
  int number = 0;
  std::string name;
  for (int i = 0; i < 6 && child.Int(number) && child.Literal(','); ++i) {
  }
  child.Word(name, 127);
  ini.Set("Settings", "EasyHelpView", "0");
  ini.Set("Recent File List", "File1", childPos);
  CIniText again;
  again.Parse(ini.Serialize());
  if (again.Get("Settings", "EasyHelpView") != "0") __builtin_trap();
  return 0;
}
