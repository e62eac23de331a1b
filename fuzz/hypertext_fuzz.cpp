// SPDX-License-Identifier: GPL-3.0-or-later
// The hypertext loader on random entry files with includes. The input is split at
// NUL bytes: the first part is Topics.txt, the next ones TxtData/1 to TxtData/4.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "help/HyperText.h"
#include "platform/Platform.h"
#include "settings/ProfileSettings.h"

namespace {

constexpr int kIncludedFiles = 4;

class SilentPlatform final : public IPlatform {
 public:
  void ShowMessage(const std::string&) override {}
  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  LocalDate Today() override { return {2001, 8, 15}; }
};

const std::string& BaseDir() {
  static const std::string base = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kelvora-hypertext-fuzz-XXXXXX").string();
    std::string dir = mkdtemp(pattern.data());
    std::filesystem::create_directories(dir + "/TxtData");
    return dir;
  }();
  return base;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Exercise(CHyperText& doc) {
  const std::string own = doc.GetSortedK1(0);
  for (int kind = 1; kind <= 3; ++kind) {
    for (int i = -1; i <= doc.GetKeyCount(kind); ++i) doc.FindTopic(doc.GetSorted(kind, i));
  }
  for (int n = 0; n < doc.GetLineCount(); ++n) doc.FindLinks(own, doc.GetLine(n));
  for (int t = -1; t <= doc.GetTopicCount(); ++t) doc.FindTopic(doc.GetTopicK1(t));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SilentPlatform platform;
  SetPlatform(&platform);
  const std::string& base = BaseDir();
  g_profileSettings.SetBaseDir(base);
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string entry = base + "/TxtData/Topics.txt";
  for (int part = 0; part <= kIncludedFiles; ++part) {
    const std::size_t cut = input.find('\0');
    const std::string path = part == 0 ? entry : base + "/TxtData/" + std::to_string(part);
    WriteFile(path, input.substr(0, cut));
    input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
  }
  CHyperText doc;
  if (doc.Load(entry) == 0) Exercise(doc);
  return 0;
}
