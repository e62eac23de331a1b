// SPDX-License-Identifier: GPL-3.0-or-later
// The string table of the commands: the status-bar prompt shown while an item is
// highlighted and the tooltip, and the keys of the accelerator table.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

struct CommandText {
  int id;
  const char* prompt;   // UTF-8
  const char* tooltip;  // UTF-8; may be empty
};

// Every command with a string-table entry, in id order of the table.
const QList<CommandText>& CommandTexts();
// nullptr for an id without an entry.
const CommandText* FindCommandText(int id);
// The keys of `id` in the accelerator table (empty for most commands).
QList<QKeySequence> CommandKeys(int id);
