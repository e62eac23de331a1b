// SPDX-License-Identifier: GPL-3.0-or-later
// The hypertext loader on random entry files with includes, all in memory. The input
// is split at NUL bytes: the first part is the entry file, each next part the next
// file the loader reads (its includes in order, whatever their names).
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "help/HyperText.h"
#include "platform/Platform.h"
#include "season/ByteSource.h"
#include "settings/ProfileSettings.h"

namespace {

class SilentPlatform final : public IPlatform {
 public:
  void ShowMessage(const std::string&) override {}
  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  LocalDate Today() override { return {2001, 8, 15}; }
};

// Hands out the parts in the order they are asked for; then nothing is found.
class PartSource final : public IByteSource {
 public:
  explicit PartSource(std::string_view input) {
    for (;;) {
      const std::size_t cut = input.find('\0');
      m_parts.push_back(input.substr(0, cut));
      if (cut == std::string_view::npos) break;
      input.remove_prefix(cut + 1);
    }
  }
  ReadResult Read(const std::string&, std::string& bytes) const override {
    if (m_next == m_parts.size()) return {false, ENOENT};
    bytes.assign(m_parts[m_next++]);
    return {true, 0};
  }

 private:
  std::vector<std::string_view> m_parts;
  mutable std::size_t m_next = 0;
};

// The link search costs lines times keywords: a screenful of lines shows its faults.
constexpr int kLinkedLines = 24;

void Exercise(CHyperText& doc) {
  const std::string own = doc.GetSortedK1(0);
  for (int kind = 1; kind <= 3; ++kind) {
    for (int i = -1; i <= doc.GetKeyCount(kind); ++i) doc.FindTopic(doc.GetSorted(kind, i));
  }
  for (int n = 0; n < std::min(doc.GetLineCount(), kLinkedLines); ++n) {
    doc.FindLinks(own, doc.GetLine(n));
  }
  for (int t = -1; t <= doc.GetTopicCount(); ++t) doc.FindTopic(doc.GetTopicK1(t));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SilentPlatform platform;
  SetPlatform(&platform);
  g_profileSettings.SetBaseDir("help");
  const PartSource parts(std::string_view(reinterpret_cast<const char*>(data), size));
  static CHyperText doc;  // each load starts from an empty document
  if (doc.Load("help/TxtData/Topics.txt", parts) == 0) Exercise(doc);
  return 0;
}
