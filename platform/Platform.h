// SPDX-License-Identifier: GPL-3.0-or-later
// The seam between the Qt-free core and the desktop: message boxes, beeps, the wait
// cursor and the clock. The widget layer installs the Qt implementation at start;
// tests install a recording one (tests/support/RecordingPlatform.h).
#pragma once

#include <compare>
#include <string>

struct LocalDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  auto operator<=>(const LocalDate&) const = default;
};

class IPlatform {
 public:
  virtual ~IPlatform() = default;
  // A modal box with an OK button only; the text is UTF-8.
  virtual void ShowMessage(const std::string& utf8Text) = 0;
  virtual void Beep() = 0;
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;
  virtual LocalDate Today() = 0;
};

// The platform in use. Until one is installed: messages go to stderr, beeps and the
// wait cursor do nothing, and today is the local date.
IPlatform& Platform();

// Installs `platform` (not owned) and returns the previous one; nullptr restores the
// default.
IPlatform* SetPlatform(IPlatform* platform);

// Holds the wait cursor for the lifetime of the object.
class WaitCursor {
 public:
  WaitCursor() { Platform().BeginWaitCursor(); }
  ~WaitCursor() { Platform().EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};
