// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include <ctime>
#include <iostream>

namespace {

// Keeps one process-wide pointer to the platform in use. It starts at the console fallback and is
// never null, because SetPlatform turns null into that fallback, so callers of Platform() need no
// check.
class ConsolePlatform final : public IPlatform {
 public:
  void ShowMessage(const std::string& utf8Text) override { std::cerr << utf8Text << '\n'; }
  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  LocalDate Today() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 101 and 11 become 2001 and 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  }
};

ConsolePlatform g_consolePlatform;
IPlatform* g_platform = &g_consolePlatform;

}  // namespace

IPlatform& Platform() { return *g_platform; }

IPlatform* SetPlatform(IPlatform* platform) {
  IPlatform* previous = g_platform;
  g_platform = platform ? platform : &g_consolePlatform;
  return previous;
}
