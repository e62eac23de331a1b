// SPDX-License-Identifier: GPL-3.0-or-later
// A platform for tests: records messages, beeps and wait-cursor calls, and lets the
// test choose today's date. Installed for the lifetime of the object.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

class RecordingPlatform final : public IPlatform {
 public:
  explicit RecordingPlatform(LocalDate today = {2026, 12, 18}) : today_(today) {
    previous_ = SetPlatform(this);
  }
  ~RecordingPlatform() override { SetPlatform(previous_); }
  RecordingPlatform(const RecordingPlatform&) = delete;
  RecordingPlatform& operator=(const RecordingPlatform&) = delete;

  void ShowMessage(const std::string& utf8Text) override { messages.push_back(utf8Text); }
  void Beep() override { ++beeps; }
  void BeginWaitCursor() override {
    ++waitDepth;
    ++waitCursorUses;
  }
  void EndWaitCursor() override { --waitDepth; }
  LocalDate Today() override {
    ++todayCalls;
    return today_;
  }
  void SetToday(LocalDate today) { today_ = today; }

  std::vector<std::string> messages;
  int beeps = 0;
  int waitDepth = 0;
  int waitCursorUses = 0;
  int todayCalls = 0;

 private:
  LocalDate today_;
  IPlatform* previous_ = nullptr;
};
