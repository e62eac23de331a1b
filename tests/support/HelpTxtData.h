// A temporary base folder with a TxtData folder for hypertext tests. The base folder
// is made the program's base folder for the lifetime of the object.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/ProfileSettings.h"

class HelpTxtData {
 public:
  HelpTxtData() : m_previousBase(g_profileSettings.GetBaseDir()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvora-help-XXXXXX").string();
    base = mkdtemp(pattern.data());
    std::filesystem::create_directories(base + "/TxtData");
    g_profileSettings.SetBaseDir(base);
  }
  ~HelpTxtData() {
    g_profileSettings.SetBaseDir(m_previousBase);
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
  }
  HelpTxtData(const HelpTxtData&) = delete;
  HelpTxtData& operator=(const HelpTxtData&) = delete;

  // Writes TxtData/<name> with CR LF line ends; returns its path.
  std::string Write(const std::string& name, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return WriteRaw(name, text);
  }
  std::string WriteRaw(const std::string& name, const std::string& bytes) const {
    const std::string path = base + "/TxtData/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string base;

 private:
  std::string m_previousBase;
};
