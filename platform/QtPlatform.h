// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop behind the core's platform seam, installed by main().
#pragma once

#include "platform/Platform.h"

class QtPlatform final : public IPlatform {
 public:
  void ShowMessage(const std::string& utf8Text) override;
  void Beep() override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  LocalDate Today() override;
};
