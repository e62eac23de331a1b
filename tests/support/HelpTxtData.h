// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary base folder with a TxtData folder for hypertext tests. The base folder
// is made the program's base folder for the lifetime of the object.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "settings/ProfileSettings.h"

class HelpTxtData : private TempDir {
 public:
  HelpTxtData() : base(Path()), m_previousBase(g_profileSettings.GetBaseDir()) {
    std::filesystem::create_directories(base + "/TxtData");
    g_profileSettings.SetBaseDir(base);
  }
  ~HelpTxtData() { g_profileSettings.SetBaseDir(m_previousBase); }
  HelpTxtData(const HelpTxtData&) = delete;
  HelpTxtData& operator=(const HelpTxtData&) = delete;

  // Writes TxtData/<name> with CR LF line ends; returns its path.
  std::string Write(const std::string& name, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return WriteRaw(name, text);
  }
  std::string WriteRaw(const std::string& name, const std::string& bytes) const {
    return WriteFile("TxtData/" + name, bytes);
  }

  std::string base;

 private:
  std::string m_previousBase;
};
